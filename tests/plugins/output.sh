source "$MORVANE_SOURCE/tests/harness/expect.sh"

expect 0 $'TWO AND THREE ARE 5\n1, 2' morvane-run "$MORVANE_SOURCE/examples/plugin/use-plugin.js"

expect 0 'DumpServer begin
  class 0 = Box
DumpServer end
CClientObject::dump begin
  properties begin class = Box
    property 0    = 1    = show_all             type = 5  = method
*
    property 7    = 8    = label                type = 2  = read-write
*
  properties end
CClientObject::dump end' morvane-run -e 'new ExternalObject("lib:Probe"); new Box().inspect()'

# The current folder comes first.
echo 'no code' >Probe
expect 1 '*Probe: *error 52)' morvane-run -e 'new ExternalObject("lib:Probe")'

# A copy of the library is another plug-in, whose class may not take the name of the first one's.
rm Probe
mkdir Copy.framework
cp "$(dirname "$(command -v morvane-run)")/Plugins/Probe.framework/Probe.so" Copy.framework/Copy.so
expect 0 'error 45, function 4:kept' morvane-run -e 'new ExternalObject("lib:Probe");
  var code; try { new ExternalObject("lib:Copy.framework") } catch (error) { code = error.number }
  print("error ", code, ", ", typeof Box, " ", new Box("kept").label)'

# A library in a folder whose name is not UTF-8 is found and loaded there.
mkdir $'odd\xff'
cp -r "$(dirname "$(command -v morvane-run)")/Plugins/Probe.framework" $'odd\xff/'
expect 0 '*kept' morvane-run -e 'new ExternalObject("lib:" + args[0] + "/Probe.framework");
  print(new Box("kept").label)' $'odd\xff'
