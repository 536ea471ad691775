#include "coreclient/q/QMetadataView.h"

#include "coreclient/ProcedureCall.h"
#include "coreclient/q/QString.h"

namespace orvex::q {

QString QMetadataView::GetKeyId() const {
  return QString(call(proc::MetadataView::GetKeyId, *this));
}

QString QMetadataView::GetKeyValue() const {
  return QString(call(proc::MetadataView::GetKeyValue, *this));
}

QString QMetadataView::GetValue() const {
  return QString(call(proc::MetadataView::GetValue, *this));
}

QString QMetadataView::GetPath() const { return QString(call(proc::MetadataView::GetPath, *this)); }

int32_t QMetadataView::GetPosition() const { return call(proc::MetadataView::GetPosition, *this); }

}  // namespace orvex::q
