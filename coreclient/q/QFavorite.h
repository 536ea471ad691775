#pragma once

#include "coreclient/q/QBase.h"

namespace orvex::q {

// A remembered place of the browsing tree.
class QFavorite : public QHandle<QCFavorite> {
 public:
  using QHandle::QHandle;
  QFavorite();

  bool Equals(const QFavorite& other) const;
  bool GetURIType(const QBase& type) const;
};

}  // namespace orvex::q
