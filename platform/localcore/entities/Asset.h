#pragma once

#include "platform/localcore/entities/Node.h"
#include "platform/localcore/values/DateTime.h"

namespace localcore {

using orvex::Aspect;

// Aspect::kDefault reads the server's side.
inline bool isLocalSide(Aspect aspect) {
  return aspect == Aspect::kLocal || aspect == Aspect::kReplica;
}

// A file, a folder or a version.
class Asset : public Node {
 public:
  using Kind = QCAsset;

  // The key of its row; 0 for what is only in the working folder.
  virtual Id id() = 0;
  // The same, but fails unless it is in the store and not in the trash.
  virtual Id liveId() = 0;

  // Itself, or the file of a version.
  virtual Entry& entry() = 0;

  virtual bool exists(Aspect aspect) = 0;
  virtual Instant created(Aspect aspect) = 0;
  virtual Instant modified(Aspect aspect) = 0;

  std::string assetID() { return id() ? std::to_string(id()) : ""; }
  std::string nodeID() override { return id() ? assetID() : Node::nodeID(); }

 protected:
  using Node::Node;
};

}  // namespace localcore
