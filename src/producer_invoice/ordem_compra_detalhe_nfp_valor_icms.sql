SELECT trunc(( CAST(:valor_total AS numeric)  *  CAST(:aliquota AS numeric) ) /100   ,2) AS valor
