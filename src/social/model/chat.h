// Conversations between players.
#pragma once

#include <string>

#include "domain/model/item_collection.h"

/// Its id is the time that it was made with.
class ChatMessage final : public BaseObject {
 public:
  ChatMessage() = default;
  ChatMessage(const std::string& time, std::string msg) : BaseObject(time), Time(time), Msg(std::move(msg)) {}

  std::string Time;
  std::string Msg;

 private:
  void Describe(Fields& fields) override {
    BaseObject::Describe(fields);
    fields("time", Time);
    fields("msg", Msg);
  }

  void AfterRead() override { id = Time; }
};

class Messages final : public ItemCollection<ChatMessage> {
 public:
  using ItemCollection::ItemCollection;
};

/// One conversation.
class Chat final : public ItemCollection<ChatMessage> {
 public:
  using ItemCollection::ItemCollection;

  Chat& setOnlyFirstMessage() {
    if (!isEmpty()) changeCollection(getFirst(1));
    return *this;
  }
};

class Chats final : public ItemCollection<Chat> {
 public:
  using ItemCollection::ItemCollection;

  /// Cuts every conversation down to its first message, for an overview.
  Chats& getAllFirstMessages() {
    for (const Ref<Chat>& chat : *this) chat->setOnlyFirstMessage();
    return *this;
  }
};
