// One request to the game server, whose answer carries a `T`.
#pragma once

#include <functional>
#include <memory>

#include "host/http/http.h"
#include "net/rest/api_response.h"
#include "net/rest/request_carrier.h"

/// `ApiRest` builds these. A server call sends its request with `Send`, not with `SendRequst`.
template <class T>
class MRequest : public RequestCarrier {
 public:
  using Action = std::function<void(MRequest&)>;

  /// Exactly one of the actions runs, once. Without one of their own, a failure is reported and reloads the game, and
  /// maintenance covers the screen.
  MRequest& SendRequst(Action onSuccess, Action onFailure = nullptr, Action inMaintenance = nullptr) {
    actions = {std::move(onSuccess), std::move(onFailure), std::move(inMaintenance)};
    response.reset();
    Start();
    return *this;
  }

  /// Parsed on first use. Empty when the answer holds no envelope, and so are the three below.
  const Ref<ApiResponse<T>>& getResponse() {
    if (!response) response = ApiResponse<T>::Parse(getJson());
    return *response;
  }

  /// Has each answer read on the network thread as it arrives, rather than on the main thread at its first use: for an
  /// answer large enough to hold up a frame. Reading its payload must touch nothing but the new records.
  MRequest& ReadOnArrival() {
    readInto = &ReadInto;
    return *this;
  }

  Payload<T> getParram() { return getResponse() ? getResponse()->getParram() : Payload<T>(); }
  bool hasParram() { return getResponse() && getResponse()->hasParram(); }
  std::string getMessage() { return getResponse() ? getResponse()->getMessage() : ""; }

 protected:
  using RequestCarrier::RequestCarrier;

  /// Ends with an envelope that was read already, in place of the answer's text.
  void EndAnsweredWith(std::string text, Ref<ApiResponse<T>> envelope) {
    response = std::move(envelope);
    EndAnswered(std::move(text));
  }

 private:
  struct Actions {
    Action onSuccess;
    Action onFailure;
    Action inMaintenance;
  };

  using ReadAhead = std::optional<Ref<ApiResponse<T>>>;

  /// Only a success is read as an envelope, and its text is the one that the answer keeps.
  static void ReadInto(ReadAhead& read, const host::HttpResponse& arrived) {
    if (arrived.IsSuccess()) read = ApiResponse<T>::Parse(arrived.body);
  }

  std::function<void(const host::HttpResponse&)> ReaderOnArrival() override {
    if (!readInto) return nullptr;
    // Each attempt's own, so that a late one can never stand for the next. The network thread writes it before it hands
    // the answer over, and this one reads it only after.
    auto read = std::make_shared<ReadAhead>();
    readAhead = read;
    return [read, into = readInto](const host::HttpResponse& arrived) { into(*read, arrived); };
  }

  void End(Ending ending) override {
    if (const std::shared_ptr<ReadAhead> read = std::exchange(readAhead, nullptr); read && *read) {
      response = std::move(*read);
    }
    // They hold their caller, which may hold this request.
    const Actions taken = std::exchange(actions, {});
    if (ending == Ending::Success) {
      taken.onSuccess(*this);
    } else if (const Action& own = ending == Ending::Failure ? taken.onFailure : taken.inMaintenance) {
      own(*this);
    } else {
      EndByDefault(ending);
    }
  }

  Actions actions;
  std::optional<Ref<ApiResponse<T>>> response;
  /// Set where the payload's type is complete, as reading it needs that.
  void (*readInto)(ReadAhead&, const host::HttpResponse&) = nullptr;
  std::shared_ptr<ReadAhead> readAhead;
};

template <class T>
class MGetRequest final : public MRequest<T> {
 public:
  explicit MGetRequest(const std::string& url) : MRequest<T>(url) {}
  MGetRequest(const std::string& baseUrl, const std::string& url) : MRequest<T>(baseUrl, url) {}

 private:
  void StartSend() override { this->SendGet(); }
};

template <class TBody, class T>
class MPostRequest final : public MRequest<T> {
 public:
  MPostRequest(TBody body, const std::string& url) : MRequest<T>(url), body(std::move(body)) {}

 private:
  void StartSend() override { this->SendPost(body.ToJson()); }

  const TBody body;
};
