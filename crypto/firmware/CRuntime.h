// The C library as OpenSSL sees it in firmware. It is included before each of OpenSSL's sources,
// whose own system headers are empty files. Most of these routines only have to be declared: the
// linker drops their callers, and CRuntime.cpp defines the rest.
#pragma once

#include <limits.h>
#include <stdarg.h>
#include <stddef.h>

typedef signed char INT8;
typedef unsigned char UINT8;
typedef short INT16;
typedef unsigned short UINT16;
typedef int INT32;
typedef unsigned int UINT32;
typedef long long INT64;
typedef unsigned long long UINT64;
typedef INT64 INTN;
typedef UINT64 UINTN;

#define MAX_INTN LLONG_MAX
#define SIZE_MAX ULLONG_MAX
#define SIXTY_FOUR_BIT

#define EINVAL 22
#define ENOMEM 12
#define BUFSIZ 8192
#define S_IFMT 0170000
#define S_IFDIR 0040000
#define assert(Condition) ((void)0)

typedef INT64 time_t;
typedef INT64 ssize_t;
typedef INT64 off_t;
typedef INT64 intptr_t;
typedef UINT64 uintptr_t;
typedef struct FILE FILE;

struct tm {
  int tm_sec, tm_min, tm_hour, tm_mday, tm_mon, tm_year, tm_wday, tm_yday, tm_isdst;
};

struct timeval {
  long tv_sec, tv_usec;
};

struct stat {
  int st_mode;
};

extern int errno;

void *malloc(size_t);
void *realloc(void *, size_t);
void free(void *);
void abort(void);
char *getenv(const char *);
void qsort(void *, size_t, size_t, int (*)(const void *, const void *));

void *memchr(const void *, int, size_t);
int memcmp(const void *, const void *, size_t);
void *memcpy(void *, const void *, size_t);
void *memmove(void *, const void *, size_t);
void *memset(void *, int, size_t);

size_t strlen(const char *);
int strcmp(const char *, const char *);
int strncmp(const char *, const char *, size_t);
char *strcat(char *, const char *);
char *strcpy(char *, const char *);
char *strncpy(char *, const char *, size_t);
char *strchr(const char *, int);
char *strrchr(const char *, int);
char *strpbrk(const char *, const char *);
char *strstr(const char *, const char *);
size_t strspn(const char *, const char *);
size_t strcspn(const char *, const char *);
char *strerror(int);
char *strdup(const char *);
int isspace(int);

int atoi(const char *);
long strtol(const char *, char **, int);
unsigned long strtoul(const char *, char **, int);
int sscanf(const char *, const char *, ...);

time_t time(time_t *);
struct tm *gmtime(const time_t *);
int gettimeofday(struct timeval *, void *);
int stat(const char *, struct stat *);
