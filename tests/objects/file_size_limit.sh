# Beyond the file-size limit a check-in fails the file that is too large, as a full disk does; the
# host lives on, and the other files are checked in.
source "$MORVANE_SOURCE/tests/objects/support/fixture.sh"

js 'addFile("small.txt");'
echo edited > ann/small.txt
echo new > ann/new.txt
head -c $((5 * 1024 * 1024)) /dev/urandom > ann/large.bin
cp ann/large.bin large.copy

checkIn() {
  ulimit -f 2048
  js 'var status = project.checkIn(assets(""), "Limited", []);
      toArray(status.multiStatus).forEach(function (item) {
        if (item.isError) print(item.statusCode + " " + item.statusText);
      });
      print(versionsOf("small.txt").length + " " + versionsOf("new.txt").length);
      print(file("large.bin").versionBadge == MVVersionBadgeConstants.NEW);'
}
expect 0 $'-6660 *\n2 1\ntrue' checkIn
cmp -s ann/large.bin large.copy || fail "the working file changed"

js 'check(project.checkIn(assets("large.bin"), "Unlimited", []));
    assertEqual(versionsOf("large.bin").length, 1);'
