source "$MORVANE_SOURCE/tests/objects/support/fixture.sh"

check_in() { morvane-run "$MORVANE_SOURCE/examples/check-in.js" "$@"; }
history() { morvane-run "$MORVANE_SOURCE/examples/history.js" "$@"; }

mkdir -p "site/blog posts" other/site
echo one > "site/blog posts/héllo #1.txt"
echo home > site/index.html
expect 0 "Created project site
Checked in */site/blog posts/héllo #1.txt as version 1
Checked in */site/index.html as version 1" check_in site "First draft"
expect 0 "Nothing to check in" check_in site/ Again
expect 0 "Created project site 2*" check_in other/site Namesake
expect 1 "*" check_in . "Above a project"

echo two > "site/blog posts/héllo #1.txt"
expect 0 "Checked in */héllo #1.txt as version 2" check_in "site/blog posts" Rewritten
expect 0 "1	*Z	ann	First draft
2	*Z	ann	Rewritten" history "site/blog posts/héllo #1.txt"
expect 0 "Brought back version 1 as version 3" history "site/blog posts/héllo #1.txt" 1
holds "site/blog posts/héllo #1.txt" one

expect 1 "*has no version 9*" history site/index.html 9
touch site/new.html
expect 1 "*never checked in*" history site/new.html
expect 1 "*Usage*" check_in
expect 1 "*stie is not a folder*" check_in stie Typo

# Links lead nowhere, neither for reading nor for writing.
mkdir outside
echo secret > outside/secret
rm -r "site/blog posts" site/new.html
ln -s ../outside "site/blog posts"
ln -s ../outside/secret site/link
expect 0 "Nothing to check in" check_in site Links
expect 1 "*in the way*" history "site/blog posts/héllo #1.txt" 1
expect 0 secret ls outside

# Eight at once, into one project.
writers=()
for n in {1..8}; do
  mkdir "site/part$n"
  echo "$n" > "site/part$n/text"
  check_in "site/part$n" "Writer $n" > /dev/null &
  writers+=($!)
done
for writer in "${writers[@]}"; do wait "$writer"; done
for n in {1..8}; do expect 0 "1	*	Writer $n" history "site/part$n/text"; done
