#pragma once

#include "coreclient/q/QBase.h"

namespace orvex::q {

// The results of a search, read page by page.
class QSearchNode : public QHandle<QCSearchNode> {
 public:
  using QHandle::QHandle;

  int32_t GetTotalResults() const;
  QStatus SearchResultPage(int32_t index, int32_t size, int32_t& actualSize, int32_t& totalResults,
                           const QFlags& flags) const;
  bool GetResultPage(int32_t index, int32_t size, QAssetList& results) const;

  // The page that a browser shows.
  int32_t GetViewPageRange(int32_t& index, int32_t& size) const;
  int32_t SetViewPageRange(int32_t index, int32_t size) const;
  int32_t SetViewPageRangeAllResults() const;
  bool CanViewNextPage() const;
  bool CanViewPreviousPage() const;
  bool CanViewAllResults() const;
};

}  // namespace orvex::q
