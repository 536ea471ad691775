/*
 * Maps the interface's keys to fixed English texts, with one overload for each key type. The views
 * point to string literals, so they stay valid for the whole run and nobody has to free them. The
 * switches have no default case, so a compiler that checks switches over enumerations can report a
 * key that was added without a text.
 */
#include "platform/localcore/browsing/Texts.h"

namespace localcore {

// The enumerators are brought in inside each function, because MenuItem and StatusItem both have a
// kNone and the names would clash in a shared scope.
std::string_view textOf(orvex::LocString key) {
  using enum orvex::LocString;
  switch (key) {
    case kAssetStatusNeverSaved: return "Never saved";
    case kProjectTypeShared: return "Shared project";
    case kProjectTypeNotShared: return "Private project";
    case kNodeNameMorvaneWorkspaces: return "Morvane Workspaces";
    case kNodeTooltipMorvaneWorkspaces: return "The servers that Morvane knows";
    // The quotation marks are not ASCII; in UTF-8 each takes three bytes, so the view's size is 3
    // and not 1.
    case kCommonPunctuationOpenName: return "“";
    case kCommonPunctuationCloseName: return "”";
    case kVersion: return "Version";
    case kFolder: return "Folder";
    case kNodeNameMorvane: return "Morvane";
    case kNodeTooltipMorvane: return "Projects and their versions";
    case kNodeNameComputer: return "Computer";
    case kNodeTooltipComputer: return "The files on this computer";
    case kViewVersion: return "View Version";
    // Both delimiters bring their own space, so joined parts need no other.
    case kMajorDelim: return "; ";
    case kMinorDelim: return ", ";
  }
  // Reached by a number cast to the enumeration that matches no case.
  return "";
}

std::string_view textOf(orvex::MenuItem key) {
  using enum orvex::MenuItem;
  switch (key) {
    case kNone: return "None";
    case kVersions: return "Versions...";
    // The key and the wording differ: commandText uses this one for kCheckOut and kSaveVersion for
    // kCheckIn.
    case kMakeUseLocally: return "Check Out";
    case kCancelUseLocally: return "Cancel Check-Out";
    case kRevertVersion: return "Revert to Last Version";
    case kBuyImage: return "Buy Image...";
    case kRevealBrowser: return "Reveal in Browser";
    case kSaveVersion: return "Check In...";
    case kMakeUseLocallyAll: return "Check Out All";
    case kCancelUseLocallyAll: return "Cancel All Check-Outs";
    case kRevertVersionAll: return "Revert All to Last Version";
    case kSaveVersionAll: return "Check In All...";
    case kSynchronize: return "Synchronize";
    case kDelete: return "Delete";
    case kRestore: return "Restore";
    case kExpunge: return "Delete Permanently";
    case kRename: return "Rename...";
    case kConnectTo: return "Connect to Server...";
    case kNewProject: return "New Project...";
    case kNewFolder: return "New Folder...";
    case kEditProperties: return "Edit Properties...";
    case kRemoveFromList: return "Remove from List";
    case kRevokeLogin: return "Log Off";
    case kDeleteProject: return "Delete Project";
    case kRemoveProject: return "Remove Project";
    case kDisconnect: return "Disconnect";
    case kDisconnectProject: return "Disconnect from Project";
    case kReconnectTo: return "Reconnect to Server";
    case kShareProject: return "Share Project";
    case kUnshareProject: return "Stop Sharing Project";
    case kPromoteVersion: return "Promote to Current Version";
  }
  return "";
}

// Several keys share a text, so a text cannot be turned back into its key.
std::string_view textOf(orvex::StatusItem key) {
  using enum orvex::StatusItem;
  switch (key) {
    case kNone: return "None";
    case kLocalOnly: return "Local only";
    case kOffline:
    case kProjectOffline:
    case kServerOffline: return "Offline";
    case kConflict: return "Conflicting changes";
    case kInUseByMe: return "Checked out by me";
    case kInUseElsewhere: return "Checked out elsewhere";
    case kLocalChanges: return "Local changes";
    case kSynchronized: return "Synchronized";
    case kServerNewer: return "Newer version on the server";
    // The texts are the same, but standingOf pairs the two keys with different icons.
    case kDeleted:
    case kProjectDeleted: return "Deleted";
    case kInUseBy: return "Checked out by";
    case kProjectUnshared: return "Not shared";
    case kProjectAvailable: return "Available";
    case kProjectMounted: return "Mounted";
    case kProjectUnavailable:
    case kServerUnavailable: return "Unavailable";
    case kProjectUnauthorized: return "Not authorized";
    case kServerLocal: return "On this computer";
    case kServerAdjacent: return "On the local network";
    case kServerRemote: return "Remote";
  }
  return "";
}

}  // namespace localcore
