#include "coreclient/q/QSortCriteria.h"

#include "coreclient/ProcedureCall.h"
#include "coreclient/q/QString.h"

namespace orvex::q {

QString QSortCriteria::GetType() const { return QString(call(proc::SortCriteria::GetType, *this)); }

QString QSortCriteria::GetKey() const { return QString(call(proc::SortCriteria::GetKey, *this)); }

QString QSortCriteria::GetDisplayName() const {
  return QString(call(proc::SortCriteria::GetDisplayName, *this));
}

}  // namespace orvex::q
