/*
 * Holds the failure paths of the reference templates and finds an object's owner, which exists
 * only once a shared_ptr has taken it over.
 */
#include "host/core/ref.h"

namespace ref_detail {

void ThrowEmpty() { throw AbsentObjectError("An empty reference was used"); }

void ThrowWrongType() { throw std::logic_error("The object is not of the type asked for"); }

std::shared_ptr<const Shared> OwnerOf(const Shared& object) {
  auto owner = object.weak_from_this().lock();
  if (!owner) throw std::logic_error("Only an object that New has finished making can be shared");
  return owner;
}

}  // namespace ref_detail
