// Where the product core's bundle is looked for.
#pragma once

#include <string>

#include "platform/corefoundation/CFBundle.h"

// The folders that are searched. An empty one is skipped.
struct SearchRoots {
  std::string besideLibrary;
  std::string privateFrameworks;  // of the host application
  std::string support;            // has a subfolder for each version of the core

  // The support folder is the build's MORVANE_SUPPORT_FOLDER, by default "morvane" in the
  // library's folder: lib/morvane under the install prefix.
  static SearchRoots ofThisProcess();
};

// The bundle called `name` from the first of these places that has one:
//
//   1. beside the library;
//   2. the private frameworks, when ORVEXMV_USELOCAL_LIBS is set;
//   3. the support folder's subfolder for the version that this client is to use;
//   4. the private frameworks.
//
// When none has, it says so on standard error, with every place it looked, and ends the process
// with status 1.
CFRef<CFBundleRef> FindComponentBundle(const std::string& name,
                                       const SearchRoots& roots = SearchRoots::ofThisProcess());

// Replaces `version` when the folder's override file, VERSION.patches, has a line for this client:
//
//   NAME-VERSION-LOCALE=CORE VERSION
//
// An empty field matches every client, and the first matching line wins. A client tells who it is
// in the variables com.orvex.morvane.client.appname, .appversion and .applocale.
void ReadPatchesVersion(const std::string& supportFolder, std::string& version);
