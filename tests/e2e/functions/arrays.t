# sort and sortd as statements over one- and two-subscript arrays (stable, in
# dictionary order), the subscript queries, and delvar and exists with frames:
# delvar deletes from the current frame only, exists looks at the nearest frame
# holding the name.
=== args
-x -w 0
=== stdin
@f[1] = "pear"
@f[2] = "Apple"
@f[3] = "apple"
@f[5] = "banana"
sort(@f)
print "sort", @f[1], @f[2], @f[3], @f[5]
sortd(@f)
print "sortd", @f[1], @f[2], @f[3], @f[5]
@t[1,1] = "QA"
@t[1,2] = 5
@t[2,1] = "QB"
@t[2,2] = 1
@t[3,1] = "QC"
@t[3,2] = 5
sort(@t, 2)
print "by 2", @t[1,1], @t[2,1], @t[3,1]
sortd(@t, 2)
print "by 2 down", @t[1,1], @t[2,1], @t[3,1]
print "subs", numsubs(@t), minsub(@t), maxsub(@t), minsub(@t, 2), maxsub(@t, 2), numsubs(@none)
func local()
  var q
  @q = "mine"
  print "in local", exists(@q), delvar(@q), exists(@q), exists(@f)
endfunc
@q = "global"
local()
print "after", @q, exists(@q), delvar(@q), exists(@q), exists(@f[3]), exists(@f[4])
print "delvar", delvar(@f), exists(@f), numsubs(@f)
func onerror()
endfunc
_error_func = "onerror"
sort(@t, 3)
@m[1] = 1
@m[1,1] = 2
sort(@m)
print "done"
=== stdout
TAMLO - Version 1.0.0
sort Apple apple banana pear
sortd pear banana apple Apple
by 2 QB QA QC
by 2 down QA QC QB
subs 2 1 3 1 2 0
in local 1 1 1 1
after global 1 1 0 1 0
delvar 4 0 0
Runtime error: sort(@t, 3)
Error Message: Sort index 3 passed to sort function() beyond bounds of array @t.
Runtime error: sort(@m)
Error Message: Array @m has elements with different number of subscripts.
done
MQSC Command summary - Issued: 0 Success: 0 Fail: 0 
=== stderr
=== status
64
