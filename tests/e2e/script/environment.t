# An environment variable is read as @NAME when no script variable has the name.
=== args
-x -i cmds.tlx
=== env
HOME=/home/operator
=== file cmds.tlx
print @HOME
@HOME = "script value"
print @HOME
=== stdout
TAMLO - Version 1.0.0
/home/operator
script value
MQSC Command summary - Issued: 0 Success: 0 Fail: 0 
=== stderr
=== status
64
