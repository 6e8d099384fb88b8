# "=?" lists the commands; "?" after a command shows its syntax; a value of "?"
# shows the values of one keyword: a value list, a list keyword, a number range
# and a colour placeholder.  Each help request is echoed and changes nothing.
=== args
-x
=== stdin
=?
=set ?
=set units(?)
=count summary(?)
=cache maxagel(?)
=colour fgerror(?)
=cls ?
=syn(?)
=== stdout
TAMLO - Version 1.0.0
[hh:mm:ss] =?
Commands available are:
=cache           - Set the object cache ages, or purge the cache
=ccdt            - Edit a binary client channel table
=ccdtj           - Edit a JSON client channel table
=checkver        - Check for a later version now
=cls             - Clear the screen
=clear           - Clear a local queue
=colour          - Set the colours
=conn            - Connect to a queue manager
=count           - Set what is counted and summarised
=disc            - Disconnect from the queue manager
=echo            - Set what is echoed
=import          - Run a command file
=key(<keyname>)  - Assign a command or an action to a key
=keyname(<name>) - Define or delete a named key sequence
=merge           - Copy channels from another client channel table
=pylo            - Direct commands to PYLO
=mqsc            - Direct commands to IBM MQ
=output          - Copy the output to a file
=purge           - Remove all output lines
=repeat          - Repeat a command until ESC is pressed
=set             - Change settings
=show            - Show information
=syn(<name>)     - Define, replace or delete a synonym
end              - End the program
quit             - End the program
[hh:mm:ss] =set ?
Command syntax:
"=set <parms>" - Change settings
where <parms> are:
  authmsgs(on | off)         - Set whether authorisation failure messages are
                               displayed
  autosep(on | off)          - Set whether display of separators is conditional
  cmdhist(<number>)          - Set the maximum command history
  colstyle(auto | content | fixed) - Set the style of columns
  coltitles(yes | no | multi) - Set whether column titles can be shown
  columns(<number> | auto)   - Set the number of columns
  colwidth(<number>)         - Set the 'fixed' column width
  cssort(on | off)           - Set case sensitivity of =SORT() clause
  cswhere(on | off)          - Set case sensitivity of =WHERE() clause
  decsep(comma | dot)        - Set what character should be used as the decimal
                               separator
  defmaxresp(<number> | unlimited)
                               Set the default number of response to be shown
                               for DISPLAY
  distotals(on | off)        - Set whether totals should be displayed after
                               DISPLAY command
  filepath(<value>)          - Set the default import file path
  formatting(on | off)       - Set whether MQSC output is formatted
  history(<number>)          - Set the maximum output history
  jsonfields(all | min | date) - Set the output format of the CCDT JSON file
  listval(peritem | one)     - Set how MQSC lists are displayed
  mcursor(on | off)          - Set whether mouse click sets cursor position
  prompt(<value>)            - Set the prompt format
  respwait(<number>)         - Set the MQ response wait time
  respwaiti(<number>)        - Set the MQ response wait time (interactive mode)
  separator(msg | none | blank | dotted | solid) - Set the object list separator
  sound(on | off)            - Set whether errors should cause a beep
  thousep(none | comma | dot | space | apost)
                               Set whether 1000's separators should be added
  timestamp(on | off)        - Set whether timestamps are displayed alongside
                               commands
  units(none | auto | base | decimal | lowest | onedec | parts)
                               Set whether units should be added to values
  vercheck(no | version | build)
                               Set whether TAMLO should check for later program
                               version
  verurl(<value>)            - Set the address of the version check page
  weakciph(on | off)         - Set whether weak cipher spec values are shown
  wrap(on | off)             - Set whether MQSC output is wrapped
[hh:mm:ss] =set units(?)
"=set units(none | auto | base | decimal | lowest | onedec | parts)"
    Set whether units should be added to values
where values are:
  none
  auto
  base
  decimal
  lowest
  onedec
  parts
[hh:mm:ss] =count summary(?)
"=count summary(default, fail, failnz, none, ok, oknz, total)"
    What the command summary shows
where values are:
  default - Issued, success and failure counts
  fail    - The failure count
  failnz  - The failure count when it is not 0
  none    - No summary at the end of the run
  ok      - The success count
  oknz    - The success count when it is not 0
  total   - The count of commands issued
[hh:mm:ss] =cache maxagel(?)
"=cache maxagel(<number>)"
    Set the maximum age of object cache for local Queue Managers
  Valid values between 0 and 500000
[hh:mm:ss] =colour fgerror(?)
"=colour fgerror(<Colour>)" - Set the foreground colour
where values are:
  default
  black
  blue
  red
  green
  cyan
  magenta
  yellow
  white
[hh:mm:ss] =cls ?
Command syntax:
"=cls" - Clear the screen
The command has no parameters
[hh:mm:ss] =syn(?)
Command syntax:
"=syn(<name>) <parms>" - Define, replace or delete a synonym
where <parms> are:
  cmd(<value>) - The command the synonym stands for; without it the synonym is
                 deleted
MQSC Command summary - Issued: 0 Success: 0 Fail: 0 
=== stderr
=== status
64
