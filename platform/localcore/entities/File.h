#pragma once

#include "platform/localcore/entities/Entry.h"
#include "platform/localcore/entities/Version.h"

namespace localcore {

struct LockRow {
  Id user;
  std::string token;

  static LockRow read(Columns& columns) { return {columns.number(), columns.text()}; }
};

class File : public Entry {
 public:
  using Kind = QCFile;

  File(Catalog& catalog, Id project, Id id) : Entry(catalog, project, id) {}

  // A tracked file always has a newest version.
  VersionRow head();
  // Oldest first.
  List<Version> versions();
  // For the inside of a change.
  VersionRow addVersion(const Content& content, const std::string& comment);

  std::string mimeType();
  // For the inside of a change.
  void setMimeType(const std::string& type);

  // None once it has expired.
  std::optional<LockRow> lock();
  orvex::LockState lockState();
  // Fails when another user has the lock.
  void requireNotLockedByOther();

  // The files of its group, itself included and the preferred one first; none when it is alone.
  List<File> alternates();

  bool isFolder() const override { return false; }
  std::optional<struct stat> workingStatus() override;
  List<Node> children(const Flags& flags) override;
};

}  // namespace localcore
