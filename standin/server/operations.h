// The table of operations. Each gives the "parram" of its answer, or throws a `Refusal`.
#pragma once

#include <functional>
#include <map>

#include "server/call.h"

namespace standin {

using Operation = std::function<Json(Call&)>;

/// By method and name, as in "GET player/getmy".
using Operations = std::map<std::string, Operation>;

inline constexpr const char* kCreatePlayer = "POST player/create";

void AddReads(Operations& operations);
void AddAccountOperations(Operations& operations);
void AddPlayOperations(Operations& operations);
void AddItemOperations(Operations& operations);
void AddChestOperations(Operations& operations);
void AddShopOperations(Operations& operations);
void AddSocialOperations(Operations& operations);

}  // namespace standin
