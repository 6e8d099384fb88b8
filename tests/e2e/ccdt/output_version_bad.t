# An MQ release that the release table does not hold lists the known ones.
=== args
-n -V 6.5
=== stdout
=== stderr
Value values for -V parameter are :
   5.0, 5.1, 5.2, 5.3, 6.0, 7.0, 7.1, 7.5, 8.0, 9.0, 9.1, 9.2, 9.3, 9.4
=== status
132
