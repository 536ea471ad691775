// The path of a file or folder on this machine.

#include "scripting/model/ValueClasses.h"
#include "scripting/model/binding/Members.h"

namespace MVScripting {

using namespace orvex::q;

namespace {

void fromPath(QFileSpec& spec, const QString& path) { spec = QFileSpec(path); }

bool resolveCreatorAndFileType(const QFileSpec& spec, const AnyText& name, const Variant& creator,
                               const Variant& fileType) {
  int32_t creatorCode = creator.getInteger();
  int32_t typeCode = fileType.getInteger();
  return spec.ResolveCreatorAndFileType(name.text, creatorCode, typeCode);
}

}  // namespace

const PropertyTable gFileSpecProperties = {
    {.constructor = "MVFileSpec"},
    {
        constructor(fromPath, {"filePath"}),
        property(0, "filePathPrefix", &QFileSpec::GetFilePath, true),
        property(1, "filePathNoPrefix", &QFileSpec::GetFilePath, false),
        property(2, "pathString", &QFileSpec::GetPathString),
        property(3, "nameString", &QFileSpec::GetNameString),
        property(4, "isDirectory", &QFileSpec::IsDirectory),
        property(5, "isEmpty", &QFileSpec::IsEmpty),
        method(6, "resolveCreatorAndFileType", resolveCreatorAndFileType,
               {"name", "creator", "fileType"})
            .recording(kRecordCount)
            .ifEmpty(WhenEmpty::kIgnore),
    }};

}  // namespace MVScripting
