# Synonyms: a name of 11 characters is refused; a synonym that would call itself
# through others is refused with the chain, innermost first; a synonym runs its
# command with the rest of the line appended; an empty cmd() deletes it.
=== args
-x
=== stdin
=syn(abcdefghijk) cmd(=set cmdhist(10))
=syn(abcdefghij) cmd(=set cmdhist(10))
abcdefghij
=syn(hist) cmd(=set)
hist cmdhist(20)
=syn(a) cmd(b; =set cmdhist(30))
=syn(b) cmd(c x)
=syn(c) cmd(a)
=syn(c) cmd(=set cmdhist(40))
a
=syn(hist) cmd()
hist cmdhist(60)
=syn(9a) cmd(=set)
=== stdout
TAMLO - Version 1.0.0
[hh:mm:ss] =syn(abcdefghijk) cmd(=set cmdhist(10))
Please keep the synonym to 10 chaarcters or less
[hh:mm:ss] =syn(abcdefghij) cmd(=set cmdhist(10))
[hh:mm:ss] =set cmdhist(10)
cmdhist setting changed
[hh:mm:ss] =syn(hist) cmd(=set)
[hh:mm:ss] =set cmdhist(20)
cmdhist setting changed
[hh:mm:ss] =syn(a) cmd(b; =set cmdhist(30))
[hh:mm:ss] =syn(b) cmd(c x)
[hh:mm:ss] =syn(c) cmd(a)
Synonym recursion detected
Synonym 'b' has value 'c x'
Synonym 'a' has value 'b; =set cmdhist(30)'
Synonym 'c' has value 'a'
[hh:mm:ss] =syn(c) cmd(=set cmdhist(40))
[hh:mm:ss] =set cmdhist(40) x
Unrecognised parameter 'x'
[hh:mm:ss] =set cmdhist(30)
cmdhist setting changed
[hh:mm:ss] =syn(hist) cmd()
[hh:mm:ss] hist cmdhist(60)
Not currently connected.
[hh:mm:ss] =syn(9a) cmd(=set)
Name '9a' can not start with a number
MQSC Command summary - Issued: 1 Success: 0 Fail: 1 
=== stderr
=== status
131
