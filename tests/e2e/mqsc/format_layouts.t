# The layouts of display replies: objects in columns when they fit the width,
# titled columns (numbers right-aligned) when titles are allowed, the standard
# layout of fixed slots for wide objects or with colstyle(fixed) (columns(n)
# sets the number of slots, wrap(on) one blank between attributes), lists one
# item a line or on one line, values with units and thousands separators, and
# the replies as they came with formatting(off).
=== args
-m QM1 -f
=== env
MQSIM_QMGRS=QM1
=== stdin
DEFINE QLOCAL(APP.A) DESCR('Orders in') MAXDEPTH(100000) MAXMSGL(104857600)
DEFINE QLOCAL(APP.LONGER.NAME) MAXDEPTH(20)
DEFINE NAMELIST(APP.NL) NAMES(APP.A, APP.LONGER.NAME, THIRD)
DIS QL(APP.*) MAXDEPTH MAXMSGL
=set coltitles(yes)
DIS QL(APP.*) MAXDEPTH MAXMSGL
=set units(auto) thousep(comma)
DIS QL(APP.*) MAXDEPTH MAXMSGL
DIS QL(APP.A) DESCR MAXDEPTH CRDATE CRTIME DEFPSIST DEFPRTY GET PUT USAGE
=set colstyle(fixed)
DIS QL(APP.A) MAXDEPTH MAXMSGL
=set columns(2)
DIS QL(APP.A) MAXDEPTH MAXMSGL
=set columns(auto) wrap(on)
DIS QL(APP.A) MAXDEPTH MAXMSGL
=set wrap(off)
DIS NL(APP.NL)
=set listval(one)
DIS NL(APP.NL)
=set formatting(off)
DIS QL(APP.A) MAXDEPTH MAXMSGL
=== stdout
TAMLO - Version 1.0.0
Connected to 'QM1'
[12:00:00] DEFINE QLOCAL(APP.A) DESCR('Orders in') MAXDEPTH(100000) MAXMSGL(1048
57600)
AMQ8006I: IBM MQ queue created.
[12:00:00] DEFINE QLOCAL(APP.LONGER.NAME) MAXDEPTH(20)
AMQ8006I: IBM MQ queue created.
[12:00:00] DEFINE NAMELIST(APP.NL) NAMES(APP.A, APP.LONGER.NAME, THIRD)
AMQ8552I: IBM MQ namelist created.
[12:00:00] DIS QL(APP.*) MAXDEPTH MAXMSGL
QUEUE(APP.A)           TYPE(QLOCAL) MAXDEPTH(100000) MAXMSGL(104857600)
QUEUE(APP.LONGER.NAME) TYPE(QLOCAL) MAXDEPTH(20)     MAXMSGL(4194304)
[12:00:00] =set coltitles(yes)
coltitles setting changed
[12:00:00] DIS QL(APP.*) MAXDEPTH MAXMSGL
QUEUE           TYPE   MAXDEPTH   MAXMSGL
APP.A           QLOCAL   100000 104857600
APP.LONGER.NAME QLOCAL       20   4194304
[12:00:00] =set units(auto) thousep(comma)
units setting changed
thousep setting changed
[12:00:00] DIS QL(APP.*) MAXDEPTH MAXMSGL
QUEUE           TYPE   MAXDEPTH MAXMSGL
APP.A           QLOCAL  100,000   100MB
APP.LONGER.NAME QLOCAL       20     4MB
[12:00:00] DIS QL(APP.A) DESCR MAXDEPTH CRDATE CRTIME DEFPSIST DEFPRTY GET PUT U
SAGE
AMQ8409I: Display Queue details.
QUEUE(APP.A)        TYPE(QLOCAL)        CRDATE(2026-12-12)  CRTIME(16.02.40)
DEFPRTY(0)          DEFPSIST(NO)        DESCR(Orders in)    GET(ENABLED)
MAXDEPTH(100,000)   PUT(ENABLED)        USAGE(NORMAL)
[12:00:00] =set colstyle(fixed)
colstyle setting changed
[12:00:00] DIS QL(APP.A) MAXDEPTH MAXMSGL
AMQ8409I: Display Queue details.
QUEUE(APP.A)        TYPE(QLOCAL)        MAXDEPTH(100,000)   MAXMSGL(100MB)
[12:00:00] =set columns(2)
columns setting changed
[12:00:00] DIS QL(APP.A) MAXDEPTH MAXMSGL
AMQ8409I: Display Queue details.
QUEUE(APP.A)                            TYPE(QLOCAL)
MAXDEPTH(100,000)                       MAXMSGL(100MB)
[12:00:00] =set columns(auto) wrap(on)
columns setting changed
wrap setting changed
[12:00:00] DIS QL(APP.A) MAXDEPTH MAXMSGL
AMQ8409I: Display Queue details.
QUEUE(APP.A) TYPE(QLOCAL) MAXDEPTH(100,000) MAXMSGL(100MB)
[12:00:00] =set wrap(off)
wrap setting changed
[12:00:00] DIS NL(APP.NL)
AMQ8550I: Display namelist details.
NAMELIST(APP.NL)    NAMCOUNT(3)
NAMES(APP.A
     ,APP.LONGER.NAME
     ,THIRD)
DESCR( )            ALTDATE(2026-12-12) ALTTIME(16.02.40)
[12:00:00] =set listval(one)
listval setting changed
[12:00:00] DIS NL(APP.NL)
AMQ8550I: Display namelist details.
NAMELIST(APP.NL)    NAMCOUNT(3)         NAMES(APP.A,APP.LONGER.NAME,THIRD)
DESCR( )            ALTDATE(2026-12-12) ALTTIME(16.02.40)
[12:00:00] =set formatting(off)
formatting setting changed
[12:00:00] DIS QL(APP.A) MAXDEPTH MAXMSGL
AMQ8409I: Display Queue details.
   QUEUE(APP.A)                            TYPE(QLOCAL)
   MAXDEPTH(100000)                        MAXMSGL(104857600)
Disconnected from 'QM1'
MQSC Command summary - Issued: 13 Success: 13 Fail: 0 
=== stderr
=== status
0
