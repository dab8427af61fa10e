// The SDK's long-lived object: the session with the back-end, the request pipeline and the analytics queues.
//
// A new endpoint needs a few lines:
//
//   VekCoreBase* core = VekCoreBase::GetInstance();
//   if (!core) return;
//   core->Send(core->Post(ApiUrl(Domains().domainGame, "/api/score/{}", id), record), onText, onError);
#pragma once

#include "engine/core/singleton.h"
#include "sdk/core/backoff.h"
#include "sdk/core/domain_helper.h"
#include "sdk/core/event_outbox.h"
#include "sdk/core/report_outbox.h"
#include "sdk/core/request_resolver.h"
#include "sdk/core/response_resolver.h"
#include "sdk/core/sender_pool.h"
#include "sdk/core/thread_safe.h"
#include "sdk/wire/app_info.h"

namespace tavora::vek {

enum class RequestContentType { Json, MessagePack };

/// The statuses that mean something to the SDK. It also reports its own failures with them.
namespace status {
inline constexpr int kOk = 200;
inline constexpr int kUnauthorized = 401;
inline constexpr int kNotLoggedIn = 403;
inline constexpr int kHandlingFailed = 500;
inline constexpr int kConnectionError = 502;
inline constexpr int kNoNetwork = 504;
inline constexpr int kMaintenance = 600;
}  // namespace status

template <class T>
using SuccessCallback = std::function<void(const Decoded<T>&)>;
using ErrorCallback = std::function<void(std::int64_t status, const std::string& error)>;
using ConfigCallback = std::function<void(const ConfigResponse&)>;

/// For a caller that wants only the text of an error.
inline ErrorCallback WithoutStatus(TextCallback callback) {
  if (!callback) return nullptr;
  return [callback = std::move(callback)](std::int64_t, const std::string& error) { callback(error); };
}

/// They belong to the world, so one may listen before the core object exists.
struct CoreEvents {
  SharedEvent<> OnLoginSuccess;
  /// With the server's message.
  SharedEvent<const std::string&> OnMaintain;
  /// With the address, the status and the text, before each error callback; for a background send, on its thread.
  SharedEvent<const std::string&, std::int64_t, const std::string&> OnApiError;
};

/// Used from the main thread, except where a comment says otherwise.
class VekCoreBase : public Component, private HasInstance<VekCoreBase> {
 public:
  /// Null while there is none; the facades then do nothing.
  static VekCoreBase* GetInstance() { return TryInstance(); }
  static CoreEvents& Events() { return WorldState<CoreEvents>(); }
  static std::string GetSDKVersion() { return kSdkVersion; }

  // Set on the scene object.
  std::string appId;
  /// Login attempts that each `Init` allows; 0 or less is no limit.
  int loginRetry = 0;
  /// After failures in a row, logins and analytics batches wait this long at first, doubling up to the longest wait.
  double retryFirstSeconds = 1;
  double retryLongestSeconds = 300;
  /// Lets `Log`, `LogWarning`, `LogError` and `LogException` write.
  std::atomic<bool> logRuntime = false;
  /// Seconds, for every request.
  std::atomic<int> requestTimeOut = 10;

  // Configuration and login.
  void SetEnvironment(Environment value);
  /// Offline, the fetch waits for the network. `onSuccess` gets the default response when the fetch fails, and the
  /// configuration when a later try, after the back-off, brings it.
  virtual void GetConfig(ConfigCallback onSuccess, const std::string& deviceId = "");
  /// Starts a new session.
  virtual void Init();
  virtual void Init(const std::string& deviceId);
  void Init(LoginInfo info);
  const LoginInfo& GetLoginInfo();
  const std::string& GetAppId() const { return appId; }
  RequestContentType GetRequestContentType() const { return requestContentType; }
  void SetRequestContentType(RequestContentType type) { requestContentType = type; }
  bool EnableLogError() const { return enableLogError; }

  // What the last login said.
  bool IsLoggedIn() const {
    return vekToken.Holds([](const std::string& token) { return !token.empty(); });
  }
  const std::string& UserId() const { return userId; }
  bool IsNewUser() const { return isNewUser; }
  bool IsAllowTracking() const { return isAllowTracking; }
  DateTime GetServerUtcTime() const { return DateTime::UtcNow().AddSeconds(DiffSecondWithServer); }

  // Attribution and the tester report.
  /// The id that `function` answers becomes the user property "vekid", in at most six tries.
  void SetFunctionGetAdjustId(std::function<std::string()> function);
  std::string GetAdjustId() const;
  void SetAdjustInfo(AdjustInfo info) { appInfo.SetAdjustInfo(std::move(info)); }
  void SetIronSourceInfo(IronSourceInfo info) { appInfo.SetIronSourceInfo(std::move(info)); }
  void SetMAXInfo(MAXInfo info) { appInfo.SetMAXInfo(std::move(info)); }
  void SetAdmobInfo(AdmobInfo info) { appInfo.SetAdmobInfo(std::move(info)); }
  void SetFacebookInfo(FacebookInfo info) { appInfo.SetFacebookInfo(std::move(info)); }
  /// Only for a tester.
  void SendAppInfo();

  // Time.
  /// Real seconds that the application has run.
  int TimeCount() const { return timeCount; }
  int GetTotalTimePlay() const;
  /// Restarts the session timer.
  void OnResume();
  /// The next pause is a full-screen advertisement, and counts as play.
  void MarkAdPause();
  /// That advertisement has closed.
  void OnApplicationResume();
  bool IsAllowSendScore() const;
  void ResetTimeSendScore() { timeSendScore = 0; }

  // Requests. Each ends in one callback, on the main thread; one that throws is followed by error 500.
  static RequestInfo Get(std::string url) { return {std::move(url), "GET"}; }
  /// `body` is a record with `JSON_FIELDS`, a `LoginInfo` or an `EventBatch`.
  RequestInfo Post(std::string url, const auto& body) const {
    RequestInfo requestInfo(std::move(url), "POST");
    GetRequestResolver().Resolve(requestInfo, body);
    return requestInfo;
  }
  /// Starts `SendRequest` on this object.
  template <class T = std::string>
  void Send(RequestInfo requestInfo, SuccessCallback<T> successCallback = nullptr,
            ErrorCallback errorCallback = nullptr, bool forceAuthen = true) {
    StartRoutine(
        SendRequest<T>(std::move(requestInfo), std::move(successCallback), std::move(errorCallback), forceAuthen));
  }
  /// `forceAuthen` makes it fail without a login.
  template <class T>
  Routine SendRequest(RequestInfo requestInfo, SuccessCallback<T> successCallback, ErrorCallback errorCallback,
                      bool forceAuthen) {
    return Carry({std::move(requestInfo), Decoding<T>(std::move(successCallback)), std::move(errorCallback)},
                 forceAuthen);
  }
  /// A refused token starts a new login and calls nothing.
  template <class T>
  Routine SendMultiPartFormData(MultipartForm form, RequestInfo requestInfo, bool forceAuthen,
                                SuccessCallback<T> successCallback, ErrorCallback errorCallback) {
    return Carry(
        {std::move(requestInfo), Decoding<T>(std::move(successCallback)), std::move(errorCallback), std::move(form)},
        forceAuthen);
  }
  /// The task sends with the session's token, and calls `errorCallback` on its own thread unless the reply is 2xx.
  BackgroundTask SendRequestAsync(RequestInfo requestInfo, Action errorCallback);
  virtual const IVekRequestResolver& GetRequestResolver() const = 0;
  const ResponseResolver& GetResolver() const { return responseResolver.value(); }

  // Analytics.
  const EventRoutes& EventTypes() const { return eventTypes; }
  void AddLogRequestToQueue(EventItem event);
  void AddLogRequestNowToQueue(EventItem event);

  // Reports that are not events, each kept until the server accepts it.
  /// Merged by name with those that wait.
  void AddUserProperties(const PropertyMap& properties);
  /// Seconds of play. The first report of a new user's play that leaves says that it is the first session.
  void AddSessionTime(int seconds);
  void AddTesterReport(std::string body);

  // Safe on any thread.
  void Log(const std::string& message) const;
  void LogWarning(const std::string& message) const;
  void LogError(const std::string& message) const;
  void LogException(const std::exception& failure) const;

 protected:
  virtual LoginInfo GetLoginInfo(const std::string& forAppId) const = 0;
  virtual const IVekResponseResolver& GetResponseResolver() const = 0;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 private:
  friend class HasInstance<VekCoreBase>;

  /// A request of the main thread, with what is to follow it.
  struct Exchange {
    RequestInfo requestInfo;
    /// Takes the bytes of the reply.
    TextCallback successCallback;
    ErrorCallback errorCallback;
    std::optional<MultipartForm> form;
  };

  template <class T>
  TextCallback Decoding(SuccessCallback<T> callback) const {
    if (!callback) return nullptr;
    return [this, callback = std::move(callback)](const std::string& bytes) {
      callback(VekSerializer::Deserialize<T>(bytes, GetResolver()));
    };
  }

  // vek_core_base.cpp
  Routine CountSeconds();
  void FixedUpdate(float seconds);
  void OnSceneLoaded(const std::string& scene);
  void SendActiveScene();
  void SendOffScene();
  void InvokeGetAdjustId();
  void ScheduleGetAdjustId();
  /// Runs `action`, whose failure is worth no more than a line in the SDK's own log.
  void Quietly(const Action& action) const;

  // vek_core_base_login.cpp
  Routine FetchConfig(RequestInfo requestInfo, ConfigCallback onSuccess, bool flat, int fetch);
  ConfigResponse ApplyConfig(const std::string& text);
  ConfigResponse ApplyFlatConfig(const std::string& text);
  /// Does nothing while a login is out or waits for its back-off.
  void Login();
  /// Counts a failure, a refused token among them, and logs in once its back-off has passed.
  void LoginLater();
  void LoginWhenDue();
  Routine SendLogin();
  void ProcessLoginInfo(const std::optional<LoginResponse>& loginResponse);
  void AdoptSession(const LoginResponse& reply);

  // vek_core_base_requests.cpp
  Routine Carry(Exchange exchange, bool forceAuthen);
  void Settle(const Exchange& exchange, const HttpResponse& response);
  void SettleSuccess(const Exchange& exchange, const HttpResponse& response);
  void SettleFailure(const Exchange& exchange, const HttpResponse& response);
  void Fail(const Exchange& exchange, std::int64_t statusCode, const std::string& error);
  void InvokeErrorCallback(const RequestInfo& requestInfo, std::int64_t statusCode, const std::string& error,
                           const ErrorCallback& errorCallback) const;
  bool SendBlocking(RequestInfo requestInfo, std::stop_token stop);
  void AskForRelogin(const std::string& refusedToken);
  void LogRequestInfo(const RequestInfo& requestInfo, std::int64_t responseCode) const;

  // vek_core_base_queues.cpp
  /// The two queues, which the data folder keeps between runs.
  struct EventQueues {
    /// The ids of a run's events begin with `prefix`.
    explicit EventQueues(const std::string& prefix) : batch(prefix + "b"), sendNow(prefix + "n") {}
    EventOutbox batch;
    EventOutbox sendNow;
  };
  static std::shared_ptr<EventQueues> MakeEventQueues();
  /// New for each run, so that ids made in different runs differ.
  static std::string MakeIdPrefix();
  enum class Flush { FullBatches, Everything };
  bool MaySendEvents() const;
  /// Each frame: starts what may leave, and stages the queues when enough has changed.
  void PumpEventQueues();
  void SendEventQueue();
  void SendEventQueueNow();
  void DrainEventQueues();
  /// What the queues still hold, which a pause has not sent before the application quits. It stays queued, and the
  /// server counts each event once if it arrives again.
  void SendEventQueuesAtExit();
  /// The events of one request: the fewest worth one, and the most that one carries.
  struct BatchLimits {
    size_t least;
    size_t most;
  };
  static BatchLimits LimitsOf(Flush flush);
  void StartSending(EventOutbox& queue, Flush flush);
  BackgroundTask SendFromThread(EventOutbox& queue, RequestInfo request, EventBatch batch);
  Routine SendFromFrames(EventOutbox& queue, RequestInfo request);
  /// On the thread that carried the batch.
  void Answered(EventOutbox& queue, bool arrived);
  /// Takes in what the sends that have finished said: the back-off, and whether the file is behind.
  void NoteSendOutcomes();
  void LoadEventQueues();
  void LoadEventPages(EventOutbox& queue, const char* name, const StoredEventIndex& index);
  void RemoveStrayEventPages(const char* name, std::int64_t first, std::int64_t last);
  void LoadWholeEventQueues();
  void SaveEventQueues();
  void StageEventPages(EventOutbox& queue, const char* name, const EventOutbox::Changes& changes);

  // vek_core_base_reports.cpp
  /// Stages the reports and sends the next one.
  void KeepReports();
  bool IsFirstSession() const;
  void PumpReports();
  Routine SendReport(KeptReport report);
  RequestInfo RequestOf(const KeptReport& report) const;
  void SendReportsAtExit();
  void LoadReports();
  void SaveReports();

  Environment environment = Environment::Production;
  RequestContentType requestContentType = RequestContentType::Json;
  std::optional<ResponseResolver> responseResolver;
  std::optional<LoginInfo> loginInfo;
  int retryCount = 0;
  bool loginOut = false;
  /// Real time, from which a failed login may be tried again.
  std::optional<double> loginDue;
  Backoff loginBackoff;
  /// Real time of the last login, until the session has lasted long enough to end the logins' back-off.
  std::optional<double> sessionSince;
  Backoff sendBackoff;
  double sendDue = 0;
  ReportOutbox reports{MakeIdPrefix()};
  Backoff reportBackoff;
  double reportDue = 0;
  std::string userId;
  bool isTest = false;
  bool isNewUser = false;
  bool isAllowTracking = false;
  bool enableLogError = false;
  /// Configuration fetches begun; only the last goes on.
  int configFetches = 0;
  double DiffSecondWithServer = 0;

  std::function<std::string()> GetAdjustIdFunc;
  int retryAdjustCount = 0;
  bool adjustScheduled = false;
  AppInfo appInfo;

  int timeCount = 0;
  float unsteppedSeconds = 0;
  float timeSendScore = 0;
  float timePlay = 0;
  EventRoutes eventTypes;

  // Shared with the background senders, which must not touch the world.
  CoreEvents& events = Events();
  HttpClient& http = Http();
  SharedValue<std::string> vekToken;
  std::atomic<bool> shouldRelogin = false;
  /// The local time, to the second, and that of the last time that `shouldRelogin` was set.
  std::atomic<DateTime> clockTime = DateTime::Now();
  std::atomic<DateTime> loginTimestamp = DateTime::Now().AddDays(-1);
  /// A web player has no threads, and sends them from frames.
  std::shared_ptr<EventQueues> queues = MakeEventQueues();
  /// Batches that arrived and that failed, since the main thread last looked.
  std::atomic<int> sendsAccepted = 0;
  std::atomic<int> sendsFailed = 0;
  /// Last, so that its threads end before anything that they use.
  SenderPool senders;
};

}  // namespace tavora::vek
