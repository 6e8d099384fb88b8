# =repeat, =cls, =purge, =colour and the screen keywords of =show are refused in
# file mode; long commands are cut in the message.
=== args
-x
=== stdin
=repeat cmd(dis qmgr) delay(5)
=cls
=purge
=colour fgerror(red)
=show scroll(off) memory
=repeat cmd(dis ql(*) where(curdepth gt 100) and more text to pass fifty)
=== stdout
TAMLO - Version 1.0.0
[hh:mm:ss] =repeat cmd(dis qmgr) delay(5)
Command '=repeat cmd(dis qmgr) delay(5)' ignored in file mode
[hh:mm:ss] =cls
Command '=cls' ignored in file mode
[hh:mm:ss] =purge
Command '=purge' ignored in file mode
[hh:mm:ss] =colour fgerror(red)
Command '=colour fgerror(red)' ignored in file mode
[hh:mm:ss] =show scroll(off) memory
Command '=show scroll(off) memory' ignored in file mode
[hh:mm:ss] =repeat cmd(dis ql(*) where(curdepth gt 100) and more text to pass fi
fty)
Command '=repeat cmd(dis ql(*) where(curdepth gt 100) and m...' ignored in file 
mode
MQSC Command summary - Issued: 0 Success: 0 Fail: 0 
=== stderr
=== status
64
