#include "coreclient/q/QFavorite.h"

#include "coreclient/ProcedureCall.h"

namespace orvex::q {

QFavorite::QFavorite() : QHandle(call(proc::Favorite::New)) {}

bool QFavorite::Equals(const QFavorite& other) const {
  return call(proc::Favorite::Equals, *this, other) == 1;
}

bool QFavorite::GetURIType(const QBase& type) const {
  return call(proc::Favorite::GetURIType, *this, type);
}

}  // namespace orvex::q
