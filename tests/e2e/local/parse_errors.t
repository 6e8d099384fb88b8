# Each parse error of a local command is shown after the command's echo, and the
# command does not run: the synonyms named here are never defined, so using
# them afterwards goes to the queue manager path.
=== args
-x
=== stdin
=syn(s1) cmd(dis q) 5
=syn(s2) cmd(dis q) ,
=syn(s3) cmd(dis q(x)
=syn(s4 cmd(dis q)
=syn(s5) cmd(dis q) a b c d e f g h i j k l m n o p q r s
=syn(s6) cmd(dis q) a b c d e f g h i j k l m n o p q r
=synx(s7) cmd(dis q)
=syn(s8) command(dis q)
=syn(s9) cmd(dis q) cmd
=syn cmd(dis q)
=cls(now)
s1
s6
=== stdout
TAMLO - Version 1.0.0
[hh:mm:ss] =syn(s1) cmd(dis q) 5
Unexpected character '5' found at position 21
[hh:mm:ss] =syn(s2) cmd(dis q) ,
Unexpected character ',' found at position 21
[hh:mm:ss] =syn(s3) cmd(dis q(x)
Missing closing bracket for bracket at position 13
[hh:mm:ss] =syn(s4 cmd(dis q)
Missing closing bracket for bracket at position 5
[hh:mm:ss] =syn(s5) cmd(dis q) a b c d e f g h i j k l m n o p q r s
Too many command parameters
[hh:mm:ss] =syn(s6) cmd(dis q) a b c d e f g h i j k l m n o p q r
Unrecognised parameter 'a'
[hh:mm:ss] =synx(s7) cmd(dis q)
Unrecognised command '=synx'
[hh:mm:ss] =syn(s8) command(dis q)
Unrecognised parameter 'command'
[hh:mm:ss] =syn(s9) cmd(dis q) cmd
Missing value for parameter 'cmd'
[hh:mm:ss] =syn cmd(dis q)
Missing value for parameter '=syn'
[hh:mm:ss] =cls(now)
Parameter '=cls' does not have any values
[hh:mm:ss] s1
Not currently connected.
[hh:mm:ss] s6
Not currently connected.
MQSC Command summary - Issued: 2 Success: 0 Fail: 2 
=== stderr
=== status
131
