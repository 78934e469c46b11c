/*
 * Compares records by id alone, and turns them into JSON text for logging.
 */
#include "domain/model/base_object.h"

#include "framework/debug.h"

// A null never equals a record, but two empty ids match.
bool BaseObject::Equals(const Ref<const BaseObject>& other) const { return other && other->getId() == getId(); }

BaseObject& BaseObject::setId(std::string newId) {
  id = std::move(newId);
  return *this;
}

std::string BaseObject::getJson() const { return ToJson().Dump(); }

void BaseObject::debug() const { MDebug::Log(getJson()); }

void BaseObject::Describe(Fields& fields) { fields("id", id); }
