// A host in plain C, without Qt: PlainHost INET-ID SUBSCRIBER PIN P-ARS LINE AUTOMATIC...
// Places the line once for each flag, and prints the result, the amount and the line's mark. A flag written "t1" or
// "t0" makes its call from a thread of its own, which the host waits for.
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "betgate/betgate.h"

enum { FirstFlag = 6, LineLength = 72 };

typedef struct {
  char** codes;
  WideUnit* line;
  int32_t automatic;
  int32_t result;
  int32_t amount;
  WideUnit* marks;
} Call;

static void Place(Call* call) {
  int32_t zanKen, zanBet, limit;
  call->result = IPATBet(0, call->codes[0], call->codes[1], call->codes[2], call->codes[3], call->line, call->automatic,
                         &call->amount, &zanKen, &zanBet, &limit, &call->marks);
}

#ifdef _WIN32
#include <windows.h>

static DWORD WINAPI PlaceOnThread(LPVOID call) {
  Place(call);
  return 0;
}

static void PlaceFromAThread(Call* call) {
  HANDLE thread = CreateThread(NULL, 0, PlaceOnThread, call, 0, NULL);
  if (!thread) exit(3);
  WaitForSingleObject(thread, INFINITE);
  CloseHandle(thread);
}
#else
#include <pthread.h>

static void* PlaceOnThread(void* call) {
  Place(call);
  return NULL;
}

static void PlaceFromAThread(Call* call) {
  pthread_t thread;
  if (pthread_create(&thread, NULL, PlaceOnThread, call) != 0) exit(3);
  pthread_join(thread, NULL);
}
#endif

int main(int argc, char** argv) {
  if (argc <= FirstFlag || strlen(argv[5]) != LineLength) return 2;
  WideUnit units[LineLength];
  for (int i = 0; i < LineLength; ++i) units[i] = (WideUnit)argv[5][i];
  Call call = {.codes = argv + 1, .line = WideStringMake(units, LineLength), .marks = NULL};

  for (int flag = FirstFlag; flag < argc; ++flag) {
    const int onAThread = argv[flag][0] == 't';
    call.automatic = atoi(argv[flag] + onAThread);
    if (onAThread)
      PlaceFromAThread(&call);
    else
      Place(&call);
    printf("%d %d %c;", (int)call.result, (int)call.amount, (char)call.marks[0]);
    fflush(stdout);
  }
  WideStringFree(call.marks);
  WideStringFree(call.line);
  return 0;
}
