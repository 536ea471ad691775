// What the examples share.

// The core reports failures in a status and never throws. This turns one into an exception.
// `result` is a status, or an object with one under "status".
function check(result) {
  var status = result.status || result;
  if (!status.isError) return result;
  var texts = toArray(status.multiStatus).filter(function (item) { return item.isError; })
                                         .map(function (item) { return item.statusText; });
  throw new Error(texts.join("; ") || status.statusText);
}

function toArray(container) {
  var elements = [];
  for (var i = 0; i < container.size; ++i) elements.push(container.getAt(i));
  return elements;
}

// Files and folders are cast first: to a script they are not assets.
function toAssetList(items) {
  var list = new MVAssetContainer();
  items.forEach(function (item) { list.add(MVAsset.getInterface(item)); });
  return list;
}

function pathOf(item) {
  return MVAsset.getInterface(item).url.replicaPathNoPrefix;
}
