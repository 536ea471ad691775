#pragma once

#include <string_view>

#include "coreclient/Handles.h"
#include "frame/Morvane.h"

// Scripts that decide whether the host may save a version. <morvane/morvane.h> has the contract.
namespace MVScripting {

// The host's own objects, not copies.
struct SaveRequest {
  orvex::q::QProject project;
  orvex::q::QAssetList assets;
  orvex::q::QAttributeList attributes;
};

bool runSaveAVersion(Morvane& handle, const orvex::q::QCustomScript& script, SaveRequest& request,
                     orvex::q::QStatus& status);

bool runSaveAVersion(const EngineHolder& holder, std::string_view script, SaveRequest& request);

}  // namespace MVScripting
