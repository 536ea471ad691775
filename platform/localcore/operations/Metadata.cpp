/*
 * Stores and reads back the attribute list, XMP packet and thumbnail that belong to an owner id.
 * An attribute passes through encode on its way into the value column and through decode on its
 * way out, with its type column choosing the case, so the two functions have to change together.
 * Lists are loaded and saved whole: an edit loads the list, hands it to a callback and writes it
 * all back inside one catalog change. Nodes are stored as ids and looked up again on loading,
 * which is where those that no longer exist drop out.
 */
#include "platform/localcore/operations/Metadata.h"

#include "platform/localcore/operations/Locks.h"
#include "platform/localcore/operations/Lookup.h"

namespace localcore {

using orvex::AttributeType;

namespace {

struct AttributeRow {
  std::string space, name;
  int64_t type;
  std::string value;

  static AttributeRow read(Columns& columns) {
    // A braced list evaluates its items from left to right, so the reads follow the column order
    // of the SELECT in loadMetadata. Function arguments in parentheses would give no such order.
    return {columns.text(), columns.text(), columns.number(), columns.text()};
  }
};

struct ThumbnailRow : ImageFields {
  static ThumbnailRow read(Columns& columns) {
    // Width has to be read before height, and both before the two texts, as the SELECT in
    // thumbnailOf lists them.
    const QImageSize size{static_cast<int32_t>(columns.number()),
                          static_cast<int32_t>(columns.number())};
    return {{size, columns.text(), columns.text()}};
  }
};

// Nodes are kept as their ids, each ended by a line feed.
std::string encodeNodes(const List<Object>& nodes) {
  std::string text;
  for (const Ref<Node>& node : only<Node>(nodes)) text += node->nodeID() + '\n';
  return text;
}

List<Object> decodeNodes(Catalog& catalog, const std::string& text) {
  List<Object> nodes;
  // For "a\nb\n" the passes take "a" and "b", then find answers npos and the loop ends. Empty text
  // gives no nodes, and anything after the last line feed would be ignored.
  for (size_t start = 0, end; (end = text.find('\n', start)) != text.npos; start = end + 1) {
    if (Ref<Node> node = nodeWithID(catalog, text.substr(start, end - start)))
      nodes.push_back(node);
  }
  return nodes;
}

std::string encode(const Attribute& attribute) {
  switch (attribute.type()) {
    case AttributeType::kDateTime: {
      // A date without a time is written as empty text, which decode turns back into an unset
      // Instant. That keeps it distinct from time 0, which is written as "0".
      const auto milliseconds = std::get<Instant>(attribute.value).milliseconds;
      return milliseconds ? std::to_string(*milliseconds) : "";
    }
    case AttributeType::kBuffer: return std::get<Buffer>(attribute.value).bytes;
    case AttributeType::kObject: return encodeNodes({std::get<Ref<Object>>(attribute.value)});
    case AttributeType::kContainer: return encodeNodes(std::get<List<Object>>(attribute.value));
    default: return attribute.text();
  }
}

std::optional<Attribute::Content> decode(Catalog& catalog, const AttributeRow& row) {
  switch (row.type) {
    // stoi here and stoll below throw on text that is not a number, so these rows must hold what
    // encode writes.
    case AttributeType::kInt32: return std::stoi(row.value);
    case AttributeType::kBool: return row.value == "true";
    case AttributeType::kString: return row.value;
    case AttributeType::kDateTime:
      return row.value.empty() ? Instant() : Instant{std::stoll(row.value)};
    case AttributeType::kBuffer: return Buffer{row.value};
    case AttributeType::kContainer: return decodeNodes(catalog, row.value);
    default: {
      const List<Object> nodes = decodeNodes(catalog, row.value);
      // A single object whose node is gone has nothing left to hold, so the whole attribute is
      // dropped. A container just comes back shorter, perhaps empty.
      if (nodes.empty()) return std::nullopt;
      return nodes.front();
    }
  }
}

}  // namespace

Ref<AttributeList> loadMetadata(Catalog& catalog, Id owner) {
  auto metadata = make<AttributeList>();
  for (const AttributeRow& row : catalog.store().db().all<AttributeRow>(
           "SELECT space, name, type, value FROM attributes WHERE owner = ? ORDER BY position",
           owner)) {
    if (auto value = decode(catalog, row)) metadata->set(row.space, row.name, std::move(*value));
  }
  return metadata;
}

void saveMetadata(Catalog& catalog, Id owner, const AttributeList& metadata) {
  Database& db = catalog.store().db();
  // The old rows go first because the given list replaces them entirely: an attribute missing from
  // it is thereby removed. Positions restart at 0 and keep the list's order for loadMetadata.
  db.run("DELETE FROM attributes WHERE owner = ?", owner);
  int64_t position = 0;
  for (const Attribute& attribute : metadata.attributes()) {
    db.run("INSERT INTO attributes VALUES (?, ?, ?, ?, ?, ?)", owner, position++, attribute.space,
           attribute.name, attribute.type(), Blob{encode(attribute)});
  }
}

void editMetadata(Project& project, Asset& asset, const Flags& flags,
                  const std::function<void(AttributeList&)>& edit) {
  // Ownership and the lock are checked before the list is loaded, so a refused edit never reaches
  // the callback. If the callback throws, saveMetadata is not reached either. Only files are
  // checked for a lock.
  project.catalog().change([&] {
    project.requireOwn(asset);
    if (auto* file = dynamic_cast<File*>(&asset)) respectLock(*file, flags);
    const Ref<AttributeList> metadata = loadMetadata(project.catalog(), asset.liveId());
    edit(*metadata);
    saveMetadata(project.catalog(), asset.id(), *metadata);
  });
}

List<MetadataView> metadataView(Asset& asset, const std::string& space) {
  const Ref<AttributeList> metadata = loadMetadata(asset.catalog(), asset.id());
  List<MetadataView> rows;
  for (const Attribute& attribute : metadata->attributes()) {
    if (attribute.space != space) continue;
    // The last field counts the rows kept so far, not the attribute's place in the full list. With
    // space "s" and attributes s/x, t/y, s/z, the rows are "s/x" with 0 and "s/z" with 1.
    rows.push_back(make<MetadataView>(MetadataViewFields{attribute.name, attribute.text(),
                                                         space + "/" + attribute.name,
                                                         static_cast<int32_t>(rows.size())}));
  }
  return rows;
}

std::string xmpOf(Entry& entry) {
  return entry.db()
      .one<std::string>("SELECT data FROM xmp WHERE asset = ?", entry.id())
      .value_or("");
}

void saveXmp(File& file, std::string_view packet) {
  // Deleting first makes this both a replacement and, for an empty packet, a removal; xmpOf then
  // answers "" again.
  file.db().run("DELETE FROM xmp WHERE asset = ?", file.liveId());
  if (!packet.empty()) file.db().run("INSERT INTO xmp VALUES (?, ?)", file.id(), Blob{packet});
}

Ref<Image> thumbnailOf(Entry& entry) {
  const auto row = entry.db().one<ThumbnailRow>(
      "SELECT width, height, mime_type, data FROM thumbnails WHERE asset = ?", entry.id());
  return row ? make<Image>(*row) : nullptr;
}

void saveThumbnail(Entry& entry, const Image& image) {
  entry.db().run("INSERT OR REPLACE INTO thumbnails VALUES (?, ?, ?, ?, ?)", entry.liveId(),
                 image.size.width, image.size.height, image.mimeType, Blob{image.data});
}

void copyMetadata(Entry& from, Entry& to) {
  saveMetadata(to.catalog(), to.id(), *loadMetadata(from.catalog(), from.id()));
  if (const Ref<Image> thumbnail = thumbnailOf(from)) saveThumbnail(to, *thumbnail);
  // The folder test guards the cast: saveXmp takes a File, and folders carry no packet here.
  if (!to.isFolder()) saveXmp(static_cast<File&>(to), xmpOf(from));
}

}  // namespace localcore
