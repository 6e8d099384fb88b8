# With -s the command file stops at the first command that fails.
=== args
-x -s -i cmds.tlx
=== file cmds.tlx
dis one
dis two
=== stdout
TAMLO - Version 1.0.0
[12:00:00] dis one
Not currently connected.
Command file processing terminated due to error
MQSC Command summary - Issued: 1 Success: 0 Fail: 1 
=== stderr
=== status
131
