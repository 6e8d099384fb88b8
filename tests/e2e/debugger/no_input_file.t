# The debugger reads its commands from standard input, so the command file must
# come with -i: commands piped to standard input are refused before anything runs.
=== args
-x -!
=== stdin
print "never"
=== stdout
=== stderr
Please use -i to supply command file in debug mode
=== status
132
