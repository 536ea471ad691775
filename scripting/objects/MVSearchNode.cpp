// The results of a search, read page by page.

#include "scripting/model/binding/Members.h"
#include "scripting/objects/ObjectClasses.h"

namespace MVScripting {

using namespace orvex::q;

const PropertyTable gSearchNodeProperties = {
    {.constructor = "MVSearchNode"},
    {
        isValidProperty(),
        property(1, "totalResults", &QSearchNode::GetTotalResults),
        property(2, "canViewNextPage", &QSearchNode::CanViewNextPage),
        property(3, "canViewPreviousPage", &QSearchNode::CanViewPreviousPage),
        property(4, "canViewAllResults", &QSearchNode::CanViewAllResults),
        method(5, "searchResultPage", &QSearchNode::SearchResultPage,
               {"index", "requestSize", "flags"}, {"actualSize", "totalResults"}),
        method(6, "getResultPage", &QSearchNode::GetResultPage, {"index", "size"},
               {"partialResultList"})
            .recording(kRecordNothing),
        method(7, "setViewPageRange", &QSearchNode::SetViewPageRange, {"index", "size"})
            .withoutResult(),
        method(8, "setViewPageRangeAllResults", &QSearchNode::SetViewPageRangeAllResults)
            .withoutResult(),
        method(9, "getViewPageRange", &QSearchNode::GetViewPageRange, {}, {"index", "size"}),
        equalityOperator(),
    }};

}  // namespace MVScripting
