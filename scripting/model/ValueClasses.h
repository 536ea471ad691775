// The script classes that stand on their own: small values, and lists of them. The members of each
// are the table in the source file of its name.
#pragma once

#include "coreclient/Handles.h"
#include "scripting/model/MVTypedContainer.h"

namespace MVScripting {

extern const PropertyTable gStatusProperties;
template <>
inline constexpr ScriptClass kScriptClass<orvex::q::QStatus> = {"MVStatus", 'qSts',
                                                                &gStatusProperties};
using MVStatus = MVLiveObject<orvex::q::QStatus>;

extern const PropertyTable gDateTimeProperties;
template <>
inline constexpr ScriptClass kScriptClass<orvex::q::QDateTime> = {"MVDateTime", 'qDat',
                                                                  &gDateTimeProperties};
using MVDateTime = MVLiveObject<orvex::q::QDateTime>;

extern const PropertyTable gFileSpecProperties;
template <>
inline constexpr ScriptClass kScriptClass<orvex::q::QFileSpec> = {"MVFileSpec", 'qFSp',
                                                                  &gFileSpecProperties};
using MVFileSpec = MVLiveObject<orvex::q::QFileSpec>;

extern const PropertyTable gURLProperties;
template <>
inline constexpr ScriptClass kScriptClass<orvex::q::QURL> = {"MVURL", 'qURL', &gURLProperties};
using MVURL = MVLiveObject<orvex::q::QURL>;

extern const PropertyTable gImageProperties;
template <>
inline constexpr ScriptClass kScriptClass<orvex::q::QImage> = {"MVImage", 'qImg',
                                                               &gImageProperties};
using MVImage = MVLiveObject<orvex::q::QImage>;

extern const PropertyTable gUserProperties;
template <>
inline constexpr ScriptClass kScriptClass<orvex::q::QUser> = {"MVUser", 'qUsr', &gUserProperties};
using MVUser = MVLiveObject<orvex::q::QUser>;

extern const PropertyTable gAuthenticationProperties;
template <>
inline constexpr ScriptClass kScriptClass<orvex::q::QAuthentication> = {"MVAuthentication", 'qAth',
                                                                        &gAuthenticationProperties};
using MVAuthentication = MVLiveObject<orvex::q::QAuthentication>;

extern const PropertyTable gCustomDataProperties;
template <>
inline constexpr ScriptClass kScriptClass<orvex::q::QCustomData> = {"MVCustomData", 'qCdt',
                                                                    &gCustomDataProperties};
using MVCustomData = MVLiveObject<orvex::q::QCustomData>;

extern const PropertyTable gMetadataViewProperties;
template <>
inline constexpr ScriptClass kScriptClass<orvex::q::QMetadataView> = {"MVMetadataView", 'qMdv',
                                                                      &gMetadataViewProperties};
using MVMetadataView = MVLiveObject<orvex::q::QMetadataView>;

extern const PropertyTable gSearchPropertyProperties;
template <>
inline constexpr ScriptClass kScriptClass<orvex::q::QSearchProperty> = {"MVSearchProperty", 'qSch',
                                                                        &gSearchPropertyProperties};
using MVSearchProperty = MVLiveObject<orvex::q::QSearchProperty>;

extern const PropertyTable gSortCriteriaProperties;
template <>
inline constexpr ScriptClass kScriptClass<orvex::q::QSortCriteria> = {"MVSortCriteria", 'qSCt',
                                                                      &gSortCriteriaProperties};
using MVSortCriteria = MVLiveObject<orvex::q::QSortCriteria>;

template <>
inline constexpr ScriptClass kScriptClass<orvex::q::QURLList> = {"MVURLContainer", 'qCn7',
                                                                 &gContainerProperties};
using MVURLContainer = MVTypedContainer<orvex::q::QURL>;

template <>
inline constexpr ScriptClass kScriptClass<orvex::q::QSearchPropertyList> = {
    "MVSearchPropertyContainer", 'qCn9', &gContainerProperties};
using MVSearchPropertyContainer = MVTypedContainer<orvex::q::QSearchProperty>;

template <>
inline constexpr ScriptClass kScriptClass<orvex::q::QUserList> = {"MVUserContainer", 'qCnB',
                                                                  &gContainerProperties};
using MVUserContainer = MVTypedContainer<orvex::q::QUser>;

// These three share a class id, so each takes the other two where it takes its own kind.
template <>
inline constexpr ScriptClass kScriptClass<orvex::q::QStatusList> = {"MVStatusContainer", 'qCnA',
                                                                    &gContainerProperties};
using MVStatusContainer = MVTypedContainer<orvex::q::QStatus>;

template <>
inline constexpr ScriptClass kScriptClass<orvex::q::QMetadataViewList> = {
    "MVMetadataViewContainer", 'qCnA', &gContainerProperties};
using MVMetadataViewContainer = MVTypedContainer<orvex::q::QMetadataView>;

template <>
inline constexpr ScriptClass kScriptClass<orvex::q::QCustomDataList> = {
    "MVCustomDataContainer", 'qCnA', &gContainerProperties};
using MVCustomDataContainer = MVTypedContainer<orvex::q::QCustomData>;

}  // namespace MVScripting
