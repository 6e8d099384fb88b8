# A wrong option ends the run before anything starts, with status 132: the
# message and the usage text go to standard error, nothing to standard output.
# (Each option error and its message is a row of the options unit table; this
# case checks the streams and the exit status of the real program.)
=== args
-f -z
=== stdout
=== stderr
Unrecognised parameter '-z'

TAMLO - MQSC administration console
  [ V1.0.0 Build:2026-12-13 Rev:46cf2bc ]

Usage: TAMLO <Optional flags as below>
        [-c  <Number of columns>]
        [-C  <Initial command(s)>]
        [-d  <Channel Definition> eg. -d "channel(MYCHANNEL)"]
        [-D  <Debugging flags>]
        [-e  No Command Echo]
        [-f  Run in file mode]
        [-F  <Default file path>]
        [-g  <Vask Configuration file>]
        [-i  <Input file>]
        [-j  CCDT mode (JSON)]
        [-l  Client connection]
        [-m  <Queue Manager name>]
        [-n  CCDT mode (BINARY)]
        [-p  <Temporary reply queue prefix>]
        [-q  <Command queue name>]
        [-r  <Reply queue name>]
        [-s  Stop on error]
        [-S  Force save of config in file mode]
        [-t  <CCDT file name>]
        [-v  <via Queue Manager name to connect to>]
        [-V  <CCDT Version eg.7.1>]
        [-w  <Output width>]
        [-x  No implicit connect]
        [-!  Debug Mode]
=== status
132
