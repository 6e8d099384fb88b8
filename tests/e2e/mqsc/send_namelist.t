# ALTER NAMELIST with =ADD and =RMV reads the namelist first and then sends
# the ALTER with the new NAMES list: =ADD adds the names that are missing
# (unquoted names in upper case), =RMV removes every name that matches its
# pattern, and removing every name sends NAMES(' ').  NAMES() with them is
# refused, and so is a second =ADD; a namelist that does not exist is reported
# as the DISPLAY's answer.
=== args
-m QM1 -f
=== env
MQSIM_QMGRS=QM1
=== stdin
DEFINE NAMELIST(NL1) NAMES(APP.ONE, APP.TWO)
ALTER NAMELIST(NL1) =ADD(APP.TWO, NEW.ONE, 'new.two')
DIS NL(NL1) NAMES
ALTER NL(NL1) =RMV(app.*)
DIS NL(NL1) NAMES
ALTER NL(NL1) =ADD(X.ONE) =RMV(NEW*)
DIS NL(NL1) NAMES
ALTER NL(NL1) =RMV(*)
DIS NL(NL1) NAMES
ALTER NL(NL1) NAMES(A) =ADD(B)
ALTER NL(NL1) =ADD(B) =ADD(C)
ALTER NL(NOSUCH) =ADD(B)
=== stdout
TAMLO - Version 1.0.0
Connected to 'QM1'
[12:00:00] DEFINE NAMELIST(NL1) NAMES(APP.ONE, APP.TWO)
AMQ8552I: IBM MQ namelist created.
[12:00:00] ALTER NAMELIST(NL1) =ADD(APP.TWO, NEW.ONE, 'new.two')
AMQ8551I: IBM MQ namelist changed.
[12:00:00] DIS NL(NL1) NAMES
AMQ8550I: Display namelist details.
NAMELIST(NL1)
NAMES(APP.ONE
     ,APP.TWO
     ,NEW.ONE
     ,new.two)
[12:00:00] ALTER NL(NL1) =RMV(app.*)
AMQ8551I: IBM MQ namelist changed.
[12:00:00] DIS NL(NL1) NAMES
AMQ8550I: Display namelist details.
NAMELIST(NL1)
NAMES(NEW.ONE
     ,new.two)
[12:00:00] ALTER NL(NL1) =ADD(X.ONE) =RMV(NEW*)
AMQ8551I: IBM MQ namelist changed.
[12:00:00] DIS NL(NL1) NAMES
NAMELIST(NL1) NAMES(X.ONE)
[12:00:00] ALTER NL(NL1) =RMV(*)
AMQ8551I: IBM MQ namelist changed.
[12:00:00] DIS NL(NL1) NAMES
NAMELIST(NL1) NAMES( )
[12:00:00] ALTER NL(NL1) NAMES(A) =ADD(B)
You can not specify NAMES() if using =ADD() or =RMV()
[12:00:00] ALTER NL(NL1) =ADD(B) =ADD(C)
only one =add() modifier is allowed per command
[12:00:00] ALTER NL(NOSUCH) =ADD(B)
AMQ8147E: IBM MQ object NOSUCH not found.
Disconnected from 'QM1'
MQSC Command summary - Issued: 12 Success: 9 Fail: 3 
=== stderr
=== status
65
