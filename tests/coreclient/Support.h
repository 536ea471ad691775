#pragma once

#include <gmock/gmock.h>
#include <morvane/constants.h>

#include <string>

#include "coreclient/CoreConnection.h"
#include "coreclient/Handles.h"
#include "platform/corefoundation/CFString.h"

using namespace orvex;
using namespace orvex::q;

inline QString text(const std::string& utf8) { return QString(utf8.c_str(), kQEncodingUTF8); }

inline std::string utf8(const QString& text) {
  return makeCFString(text.GetUniString()).get()->utf8();
}

template <class List, class... Handles>
List listOf(const Handles&... handles) {
  List list;
  (list.Add(handles), ...);
  return list;
}
