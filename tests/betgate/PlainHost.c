// A host in plain C, without Qt: PlainHost INET-ID SUBSCRIBER PIN P-ARS LINE AUTOMATIC...
// Places the line once for each flag, and prints the result, the amount and the line's mark.
#include <stdio.h>

#include "betgate/betgate.h"

enum { FirstFlag = 6, LineLength = 72 };

int main(int argc, char** argv) {
  if (argc <= FirstFlag || strlen(argv[5]) != LineLength) return 2;
  WideUnit units[LineLength];
  for (int i = 0; i < LineLength; ++i) units[i] = (WideUnit)argv[5][i];
  WideUnit* line = WideStringMake(units, LineLength);
  WideUnit* marks = NULL;

  for (int flag = FirstFlag; flag < argc; ++flag) {
    int32_t amount, zanKen, zanBet, limit;
    const int32_t result = IPATBet(0, argv[1], argv[2], argv[3], argv[4], line, atoi(argv[flag]), &amount, &zanKen,
                                   &zanBet, &limit, &marks);
    printf("%d %d %c;", (int)result, (int)amount, (char)marks[0]);
  }
  WideStringFree(marks);
  WideStringFree(line);
  return 0;
}
