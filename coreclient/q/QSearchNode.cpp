#include "coreclient/q/QSearchNode.h"

#include "coreclient/ProcedureCall.h"
#include "coreclient/q/QAsset.h"
#include "coreclient/q/QContainer.h"
#include "coreclient/q/QFlags.h"
#include "coreclient/q/QStatus.h"

namespace orvex::q {

int32_t QSearchNode::GetTotalResults() const {
  return call(proc::SearchNode::GetTotalResults, *this);
}

QStatus QSearchNode::SearchResultPage(int32_t index, int32_t size, int32_t& actualSize,
                                      int32_t& totalResults, const QFlags& flags) const {
  return QStatus(call(proc::SearchNode::SearchResultPage, *this, index, size, &actualSize,
                      &totalResults, flags));
}

bool QSearchNode::GetResultPage(int32_t index, int32_t size, QAssetList& results) const {
  return call(proc::SearchNode::GetResultPage, *this, index, size, results);
}

int32_t QSearchNode::GetViewPageRange(int32_t& index, int32_t& size) const {
  return call(proc::SearchNode::GetViewPageRange, *this, &index, &size);
}

int32_t QSearchNode::SetViewPageRange(int32_t index, int32_t size) const {
  return call(proc::SearchNode::SetViewPageRange, *this, index, size);
}

int32_t QSearchNode::SetViewPageRangeAllResults() const {
  return call(proc::SearchNode::SetViewPageRangeAllResults, *this);
}

bool QSearchNode::CanViewNextPage() const { return call(proc::SearchNode::CanViewNextPage, *this); }

bool QSearchNode::CanViewPreviousPage() const {
  return call(proc::SearchNode::CanViewPreviousPage, *this);
}

bool QSearchNode::CanViewAllResults() const {
  return call(proc::SearchNode::CanViewAllResults, *this);
}

}  // namespace orvex::q
