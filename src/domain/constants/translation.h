// One language's texts, as they can be stored on the device.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "domain/model/base_object.h"

/// Its id is the language code. The screens do not read it: they show `TranslationDefaults`.
class Translation final : public BaseObject {
 public:
  using BaseObject::BaseObject;

 private:
  void Describe(Fields& fields) override;

  std::map<std::string_view, std::string> texts;
};
