# Run as perl -CSD -pi roff-escapes.pl PAGE: writes each character beyond
# ASCII as groff's \[uXXXX] escape.
s/([^\x00-\x7f])/sprintf('\\[u%04X]', ord $1)/ge;
