The variable listing and clearing commands on an empty table (statements that create variables
need the expression parser; the table itself is covered by the unit tests).

=== "l:" and "c:" print nothing on an empty table, in either case
l:
L:
c:
C:
l:
--- out
