// Requests that travel over the socket transports. A call sends them as it sends a REST request, and they end in the
// same actions, so a call's success action serves every transport.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "net/hooks.h"
#include "net/rest/request.h"

/// What a socket request hands back: its answer's text, or why there is none.
using SocketDone = std::function<void(std::optional<std::string> answer, const std::string& error)>;

/// Socket requests that are waiting for their answers.
int SocketRequestsInFlight();

/// Sends a line on the chosen server's link and waits for its answer, which comes under `name`, for at most the answer
/// time. With no server chosen, it fails at once.
void SendLineAndAwait(std::string name, std::string typeWord, std::string line, bool async, SocketDone done);
/// Runs one length-prefixed exchange of this request text and waits for its end.
void SendExchangeAndAwait(std::string text, SocketDone done);

class BeltTournaments;

/// A "tournaments" answer comes in the shape of its parts, and is rebuilt into the record; empty when it holds none.
Ref<ApiResponse<BeltTournaments>> RebuiltTournaments(const std::string& json);

/// One request line of the line protocol, built by `ApiServerOld`. Nothing is sent before `SendRequst`.
template <class T>
class MLineRequest final : public MRequest<T> {
 public:
  /// `name` is what the answer comes under: the command word, with a slot row where the command glues one on.
  MLineRequest(std::string name, std::string typeWord, std::string line, bool async = true)
      : MRequest<T>("", ""),
        name(std::move(name)),
        typeWord(std::move(typeWord)),
        line(std::move(line)),
        async(async) {}

  const std::string& Name() const { return name; }
  const std::string& Line() const { return line; }
  int FailureFontSize() const override { return kSocketFailureFontSize; }

 private:
  void StartSend() override {
    SendLineAndAwait(name, typeWord, line, async, [self = Ref(*this)](auto answer, const std::string& error) {
      if (!answer) return self->EndUnanswered(error);
      if constexpr (std::is_same_v<T, BeltTournaments>) {
        Ref<ApiResponse<T>> rebuilt = RebuiltTournaments(*answer);
        return self->EndAnsweredWith(std::move(*answer), std::move(rebuilt));
      }
      self->EndAnswered(std::move(*answer));
    });
  }

  const std::string name;
  const std::string typeWord;
  const std::string line;
  const bool async;
};

/// One request of the length-prefixed exchange, built by `ApiServer`. Nothing is sent before `SendRequst`.
template <class T>
class MServerRequest final : public MRequest<T> {
 public:
  explicit MServerRequest(std::string param) : MRequest<T>("", ""), text(std::move(param)) {}

  const std::string& Text() const { return text; }
  int FailureFontSize() const override { return kSocketFailureFontSize; }

 private:
  void StartSend() override {
    SendExchangeAndAwait(text, [self = Ref(*this)](auto answer, const std::string& error) {
      answer ? self->EndAnswered(std::move(*answer)) : self->EndUnanswered(error);
    });
  }

  const std::string text;
};
