# In file mode with -C and no -i only the -C commands run; standard input is
# not read.
=== args
-x -f -C "dis a; dis b"
=== stdin
dis c
=== stdout
TAMLO - Version 1.0.0
[12:00:00] dis a
Not currently connected.
[12:00:00] dis b
Not currently connected.
MQSC Command summary - Issued: 2 Success: 0 Fail: 2 
=== stderr
=== status
131
