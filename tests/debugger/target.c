/* The program that the debugger tests stop in: values of each size for the window. */
#include <stdint.h>

volatile uint16_t counter = 0x1234;
volatile int8_t delta = -3;
volatile uint32_t ctrl = 0;
volatile uint64_t wide = 0xFEDCBA9876543210u;
volatile float ratio = 1.5f;
volatile struct {
  char bytes[12];
} record;

int main(void) {
  counter++;
  ctrl = 1; /* the tests stop here */
  return (int)ctrl + delta + record.bytes[0] + (int)ratio + (int)wide;
}
