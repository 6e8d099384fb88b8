# Syntax errors of channel commands: each message, then the syntax of the
# command (checked in full by the refusals case); every one is a failure.
=== args
-n -t {TMP}/AMQCLCHL.TAB
=== stdin
DEFINE CHANNEL(C1)
DEFINE CHANNEL
DEFINE CHANNEL()
DEFINE CHANNEL(ABCDEFGHIJKLMNOPQRSTU)
DEFINE CHANNEL(BAD*NAME)
ALTER CHANNEL(C1) ALTDATE(2020-01-01)
ALTER CHANNEL(C1) HBINT(1000000)
ALTER CHANNEL(C1) HBINT(often)
ALTER CHANNEL(C1) AFFINITY(SOMETIMES)
ALTER CHANNEL(C1) DESCR(a) DESCR(b)
ALTER CHANNEL(C1) QMNAME('A123456789012345678901234567890123456789012345678')
ALTER CHANNEL(C1) INDEX(2)
ALTER CHANNEL(C1) REPLACE
ALTER CHANNEL(C1) FOO(1)
ALTER CHANNEL(C1) COMPMSG(RLE,ZIP)
ALTER CHANNEL(C1) COMPMSG(RLE,RLE)
ALTER CHANNEL(C1) COMPHDR(SYSTEM,NONE,SYSTEM)
ALTER CHANNEL(C1) SENDEXIT('a' 'b')
ALTER CHANNEL(C1) DESCR('open
DIS CHL(C1) MAXINST(5)
DIS CHL(C1) POSITION
=== contains
AMQ8427: Expecting channel name. e.g.CHANNEL(CHL1)
AMQ8427: Channel name missing. e.g.CHANNEL(CHL1)
AMQ8427: A channel name is limited to 20 characters.
AMQ8427: The channel name is not valid.
AMQ8427: You can not set the value of attribute 'ALTDATE'
AMQ8427: The value of 'HBINT' should be between 0 and 999999.
AMQ8427: Invalid value for 'HBINT'.
AMQ8427: Unrecognised value 'SOMETIMES'.
AMQ8411: Duplicate keyword error 'DESCR'.
AMQ8427: The maximum length of attribute 'QMNAME' is 48 characters.
AMQ8427: Parameter 'INDEX' is only allowed when using a JSON CCDT file
AMQ8427: REPLACE is not a valid keyword for this command.
AMQ8427: Unrecognised attribute name 'FOO'
AMQ8427: Unrecognised list  value 'ZIP'.
AMQ8411: Duplicate keyword error 'RLE'.
AMQ8427: Too many values.
AMQ8427: Expected ',' list separator.
AMQ8413: String Length Error.
AMQ8427: Attribute 'MAXINST' is not valid for this command
AMQ8427: Parameter 'POSITION' is only allowed when using a JSON CCDT file
AMQ8427: Valid syntax for the MQSC command:
  ALTER CHANNEL( generic_channel_name )
  DISPLAY CHANNEL( generic_channel_name )
MQSC Command summary - Issued: 21 Success: 1 Fail: 20 
=== stderr
=== status
65
