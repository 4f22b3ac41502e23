SELECT rpad(' ', 2) conector,
       rpad(' ', 30) campo,
       rpad(' ', 15) operador,
       rpad(' ', 40) valor1,
       rpad(' ', 40) valor2
 where 1 = 0
