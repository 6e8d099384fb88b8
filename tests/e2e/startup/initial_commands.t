# In file mode with -C and no -i only the -C commands run; standard input is
# not read.
=== args
-f -C "dis a; dis b"
=== stdin
dis c
=== stdout
TAMLO - Version 1.0.0
[12:00:00] dis a
Command 'dis a' is not available in this build
[12:00:00] dis b
Command 'dis b' is not available in this build
MQSC Command summary - Issued: 0 Success: 0 Fail: 0 
=== status
64
