# Content whose database is gone, empty or another store's is a damaged store: the session says so,
# and nothing is made or removed.
source "$MORVANE_SOURCE/tests/objects/support/fixture.sh"

store=$XDG_DATA_HOME/morvane
js 'addFile("a.txt"); addFile("b.txt");'
echo edited > ann/a.txt
js 'check(project.checkIn(assets("a.txt"), "Edited", []));'
cp "$store/store.sqlite" own.sqlite
sums() { (cd "$store" && find content content.owner -type f | sort | xargs sha256sum); }
sums > content.sums
[[ $(wc -l < content.sums) == 3 ]] || fail "no content to keep"

# Another user's first session, which writes at once.
explore() {
  USER=bob morvane-run -e 'var status = MVSession.exploreServers([]).status;
    print(status.statusCode + " " + status.statusText);'
}
refused() {
  expect 0 "-6661 The store \"$store\" is damaged: it $1. Nothing in it has been changed.*" explore
  sums | cmp -s - content.sums || fail "content changed after: $1"
}

# Another store's database, of a user who also checked something in.
XDG_DATA_HOME=$PWD/other js 'addFile("c.txt");'
cp other/morvane/store.sqlite "$store/store.sqlite"
refused "has the database of another store"
cmp -s "$store/store.sqlite" other/morvane/store.sqlite || fail "the other database changed"

: > "$store/store.sqlite"
refused "has content but no database"
[[ ! -s $store/store.sqlite ]] || fail "a database was made in the empty file"

rm "$store/store.sqlite"
refused "has content but no database"
[[ ! -e $store/store.sqlite ]] || fail "a database was made"

echo garbage > "$store/store.sqlite"
refused "has a database that cannot be read*"

# With its own database back, the store is whole.
cp own.sqlite "$store/store.sqlite"
js 'assertEqual(versionsOf("a.txt").length, 2);
    assertEqual(versionsOf("a.txt")[0].comment, "Added");
    check(project.download(assets("a.txt", "b.txt"), [Flag.FORCE_DOWNLOAD]));'
holds ann/a.txt edited

# The owner alone still tells of content: with neither the database nor the content back, nothing
# is made either.
mv "$store/content" content.aside
rm "$store"/store.sqlite*
expect 0 "-6661 The store \"$store\" is damaged: it has content but no database.*" explore
[[ ! -e $store/content && ! -e $store/store.sqlite ]] || fail "the damaged store was added to"
