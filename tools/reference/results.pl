#!/usr/bin/perl
# Run from the top of the tree:
#   perl tools/reference/results.pl scripting/*/*.cpp > tools/reference/results.js
# Prints the fields of the object that each member with named results answers, in order, keyed by
# the member's name and argument names, as read from the member tables in the files named.
use strict; use warnings;

my %returned = (QStatus => 'status', bool => 'isSuccess');

sub slurp { local $/; open my $in, '<', $_[0] or return ''; return scalar <$in>; }

# The type that a member function of the client classes, or a function of the table's file, returns.
sub resultType {
  my ($function, $file, $source) = @_;
  my ($text, $name) = ($source . join('', map { slurp($_) } glob($file =~ s|[^/]*$|*.h|r)), $function);
  if ($function =~ /^&(Q\w+)::(\w+)$/) { ($text, $name) = (slurp("coreclient/q/$1.h"), $2); }
  $name =~ s/<.*//;
  return $text =~ /^\s*(?:template\s*<[^>]*>\s*)?(?:static\s+|inline\s+)*([\w:]+)\s+\Q$name\E\s*\(/m ? $1 : '';
}

my %fields;
for my $file (@ARGV) {
  my $text = slurp($file);
  while ($text =~ /\bmethod\(\s*\w+\s*,\s*"(\w+)"\s*,\s*([^{}()]*?)\s*,\s*\{([^}]*)\}\s*,\s*\{([^}]*)\}\s*\)/g) {
    my ($name, $function, $arguments, $outputs) = ($1, $2, $3, $4);
    s/[\s"]//g for ($arguments, $outputs);
    my $first = $returned{resultType($function, $file, $text) =~ s/.*:://r};
    $outputs = "$first,$outputs" if $first;
    $fields{"$name($arguments)"} = join(', ', split(/,/, $outputs));
  }
}
print "// Made by tools/reference/results.pl; do not edit.\nvar RESULT_FIELDS = {\n";
print map { "  \"$_\": \"$fields{$_}\",\n" } sort keys %fields;
print "};\n";
