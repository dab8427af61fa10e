// The envelope of "ads_data.dat": one text as the single string object of an MS-NRBF stream.
#pragma once

#include <string>
#include <string_view>

namespace tavora {

std::string WriteStringRecord(std::string_view text);
/// Ignores what follows the end of the message. Throws `std::runtime_error` for any other shape.
std::string ReadStringRecord(std::string_view bytes);

}  // namespace tavora
