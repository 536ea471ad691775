# What one process attaches to assets, the next one finds.
source "$MORVANE_SOURCE/tests/objects/support/fixture.sh"

js '["red", "green", "blue", "grey"].forEach(function (name) { addFile(name + ".txt"); });
    check(project.setAssetMetadata(asset("red.txt"), attributes({a: "1", b: "2"}), []));
    check(project.addAssetMetadata(asset("red.txt"), attributes({c: "3"}), []));
    check(project.removeAssetMetadata(asset("red.txt"), attributes({a: ""}), []));
    check(project.setProjectMetadata(attributes({client: "Orchard"}), []));
    check(project.setXMP(file("red.txt"), "<x>\0\xff</x>cut", 9, []));
    check(project.setThumbnail(asset("red.txt"), new MVImage(2, 3, "image/png", "\0png", 4), []));
    file("red.txt").mimeTypeServer = 5;
    project.userInfo = "Covers";
    project.localNickname = server.localNickname = "mine";
    assertEqual(MVSession.setSettingsValue("view", "zoom", "2"), true);

    check(project.makeAlternates(files("red.txt", "green.txt")));
    check(project.setPreferredAlternate(file("green.txt")));

    var collections = project.getSpecialNode(MVNodeConstants.PROJECT_COLLECTIONS);
    var best = check(project.createCollection(collections, "Best", nodes("red.txt", "grey.txt"), [])).newCollection;
    check(project.addMembers(best, nodes("blue.txt"), []));
    check(project.removeMembers(best, nodes("grey.txt"), []));'

js 'var red = asset("red.txt");
    assertEqual(red.assetMetadata.equals(attributes({b: "2", c: "3"})), true);
    assertEqual(toArray(red.getMetadataView("test").metadataViewList).map(function (row) { return row.value; }), ["2", "3"]);
    assertEqual(project.getProjectMetadata().getStringValue("test", "client").value, "Orchard");
    assertEqual([red.hasXMP, red.getXMP().data, file(red).getXMP().size], [true, "<x>\0\xff</x>", 9]);
    [asset("blue.txt"), file("blue.txt")].forEach(function (without) {
      assertEqual(JSON.stringify(without.getXMP()), JSON.stringify({isSuccess: false, data: "", size: 0}));
    });
    assertEqual([red.thumbnail.data, red.previewData.size.width, asset("blue.txt").thumbnail.isValid], ["\0png", 3, false]);
    assertEqual([file(red).mimeTypeServer, project.userInfo, project.localNickname, server.localNickname],
                ["5", "Covers", "mine", "mine"]);
    assertEqual([MVSession.getSettingsValue("view", "zoom", "1").value, MVSession.getSettingsValue("view", "pan", "1").value], ["2", "1"]);

    assertEqual([file(red).alternatesCount, file(red).isPreferredAlternate], [2, false]);
    assert(check(project.getPreferredAlternate(file(red))).preferred == file("green.txt"));
    assertEqual(names(check(project.exploreAlternates(file(red), [])).alternateList).sort(), ["green.txt", "red.txt"]);
    assertEqual(file("blue.txt").preferredAlternate, null);

    var best = project.getSpecialNode(MVNodeConstants.PROJECT_COLLECTIONS).exploreNodes([]).nodeList.getAt(0);
    var members = check(best.exploreNodes([])).nodeList;
    assertEqual([nameOf(best), names(members).sort(), members.getAt(0).isAlias], ["Best", ["blue.txt", "red.txt"], true]);
    var resolved = check(members.getAt(0).resolveContainerAlias([]));
    assertEqual([Object.keys(resolved), resolved.isContainer, resolved.target.isAlias],
                [["status", "isContainer", "target"], resolved.target.isContainer, false]);

    var conditions = new MVSearchPropertyContainer();
    conditions.add(new MVSearchProperty("name", "CONTAINS", "re"));
    assertEqual(check(project.search(assets(root), conditions, true, false, [])).resultList.size, 3);
    var search = project.getSearchNode(assets(root), conditions, true, false, 10, "name", true, []);
    var page = check(search.searchResultPage(2, 2, []));
    assertEqual([page.actualSize, page.totalResults], [1, 3]);
    assertEqual(names(search.getResultPage(0, 2).partialResultList), ["green.txt", "grey.txt"]);
    search.setViewPageRange(2, 2);
    assertEqual([search.getViewPageRange().index, search.canViewPreviousPage, search.canViewNextPage], [2, true, false]);
    assertEqual(search.canViewAllResults, true);
    search.setViewPageRangeAllResults();
    assertEqual([search.totalResults, search.getViewPageRange().size, search.canViewAllResults], [3, 3, false]);
    var refused = search.searchResultPage(-1, 2, []);
    assertEqual([refused.status.isError, refused.actualSize, refused.totalResults], [true, 0, 0]);'
